#pragma once

#include <QLineF>
#include <QPointF>
#include <QTime>

#include <array>

// The face's own coordinates: centre (0, 0), x to the right, y upward, the window's edges at
// -1 and 1. One unit is 48 pixels on the 96-pixel window.
namespace face {

inline constexpr double kPi = 3.141592653;
inline constexpr double kHalfPi = 3.141592653 / 2;
inline constexpr int kSizePx = 96;

struct Hands
{
    QLineF hour;
    QLineF minute;
    QLineF second;

    bool operator==(const Hands &) const = default;
};

// Tick mark i (1..12) runs from radius 0.9 to 1 at angle i * 2pi / 12, counter-clockwise from
// 3 o'clock: mark 12 is at 3 o'clock, mark 3 at 12 o'clock.
QLineF tickMark(int i);

// The three hands at `t`, each from the centre: hour 0.4, minute 0.7, second 0.8 long.
Hands hands(const QTime &t);

// Face coordinates to the window's pixels.
QPointF toPixels(const QPointF &facePoint);
QLineF toPixels(const QLineF &faceLine);

} // namespace face
