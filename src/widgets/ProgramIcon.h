#pragma once

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointF>

#include <array>
#include <vector>

// The program's own icon, drawn here: a small round clock face with a blue rim, showing ten past
// ten. Used by the tray, the About window and the windows shown in the taskbar, and written at
// build time into the icons an install puts into the desktop's icon theme.
namespace ProgramIcon {

// The drawing is a list of shapes on a 16-unit grid, so the raster icons and the scalable one
// come from the same geometry.
inline constexpr int kGrid = 16;

struct Shape
{
    enum class Kind
    {
        Disc, // a filled circle around `a` with `radius`
        Line, // from `a` to `b`, with round caps
    };
    Kind kind;
    QPointF a;
    QPointF b;
    qreal radius = 0;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: no outline
    qreal strokeWidth = 0;
};

// Back to front.
const std::vector<Shape> &shapes();

// The sizes desktops ask for.
inline constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon drawn for a square of `size` pixels.
QImage image(int size);
QPixmap pixmap(int size);
// The icon, offering every size of kSizes and drawn anew at whatever size is asked for; it
// holds no pixmaps.
QIcon icon();
// The same drawing as an SVG document, kGrid units square.
QByteArray svg();

} // namespace ProgramIcon
