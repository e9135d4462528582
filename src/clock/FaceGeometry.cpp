#include "clock/FaceGeometry.h"

#include <cmath>

namespace face {

namespace {
// A hand of length `length` at angle a = pi/2 + theta ends at (-L cos a, L sin a), which turns
// clockwise from 12 o'clock as theta grows.
QLineF hand(double length, double a)
{
    return QLineF(QPointF(0, 0), QPointF(-length * std::cos(a), length * std::sin(a)));
}
} // namespace

QLineF tickMark(int i)
{
    const double angle = i * 2 * kPi / 12;
    return QLineF(QPointF(0.9 * std::cos(angle), 0.9 * std::sin(angle)),
                  QPointF(std::cos(angle), std::sin(angle)));
}

Hands hands(const QTime &t)
{
    int h = t.hour();
    if (h >= 12)
        h -= 12;
    const int m = t.minute();
    const int s = t.second();
    return Hands{
        hand(0.4, kHalfPi + h * kPi / 6 + m * kPi / 360),
        hand(0.7, kHalfPi + m * kPi / 30 + s * kPi / 1800),
        hand(0.8, kHalfPi + s * kPi / 30),
    };
}

QPointF toPixels(const QPointF &p)
{
    const double half = kSizePx / 2.0;
    return QPointF((p.x() + 1) * half, (1 - p.y()) * half);
}

QLineF toPixels(const QLineF &l)
{
    return QLineF(toPixels(l.p1()), toPixels(l.p2()));
}

} // namespace face
