#pragma once

#include "clock/FaceGeometry.h"

#include <QColor>
#include <QImage>

class QPainter;

// Draws the clock face. The static part (picture, outline, tick marks) is drawn once into an
// image; each tick only the hands are drawn over it.
namespace facepaint {

struct Colors
{
    QColor ticks;
    QColor hour;
    QColor minute;
    QColor second;
};

// The picture the clock shows when no background picture is set: a dark grey square with a
// lighter rim, made here.
QImage defaultPicture();

// The picture in a file as the face shows it: its top-left 96 x 96 pixels at most. Null when the
// file is not a regular file or cannot be read as a picture.
QImage readPicture(const QString &path);

// The static face: `background` fills the window, `picture` is drawn at the top-left at its own
// size (not scaled), then the white outline and the twelve tick marks. The image has
// `devicePixelRatio` device pixels per window pixel, so on a high-density screen the ticks are
// drawn at the screen's own resolution rather than enlarged.
QImage staticFace(const QImage &picture, const QColor &background, const QColor &ticks,
                  qreal devicePixelRatio = 1);

void paintHands(QPainter &painter, const face::Hands &hands, const Colors &colors);

} // namespace facepaint
