/*
 * Pixel-exact drawing helpers for the faces, all built on QPainter::fillRect with one-pixel-wide
 * rectangles, so pen width and antialiasing never affect the result. The gradient helpers draw one
 * line per step, with the colour for each step taken from gradientStep.
 */
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

#include <cstdlib>

using namespace ColorOps;

namespace buttonfaces {

void px(QPainter &p, int x, int y, OleColor c)
{
    p.fillRect(x, y, 1, 1, toQColor(c));
}

void fillBox(QPainter &p, int x, int y, int w, int h, OleColor c)
{
    // A zero or negative size draws nothing, so painters can pass sizes such as w - 8 on very
    // small controls.
    if (w > 0 && h > 0)
        p.fillRect(x, y, w, h, toQColor(c));
}

void drawLine(QPainter &p, int x1, int y1, int x2, int y2, OleColor c)
{
    // Straight lines become one fill; a line drawn leftward or upward starts just past x2 or y2,
    // so the end point stays excluded, e.g. (5,0)→(2,0) fills x 3 to 5.
    if (y1 == y2) {
        if (x2 > x1)
            fillBox(p, x1, y1, x2 - x1, 1, c);
        else if (x2 < x1)
            fillBox(p, x2 + 1, y1, x1 - x2, 1, c);
        return;
    }
    if (x1 == x2) {
        if (y2 > y1)
            fillBox(p, x1, y1, 1, y2 - y1, c);
        else
            fillBox(p, x1, y2 + 1, 1, y1 - y2, c);
        return;
    }
    // Sloped lines step by the Bresenham error term; the loop ends on reaching (x2, y2) without
    // plotting it.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (!(x == x2 && y == y2)) {
        px(p, x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void outlineRect(QPainter &p, int x, int y, int w, int h, OleColor c)
{
    fillBox(p, x, y, w + 1, 1, c);
    fillBox(p, x, y + h, w + 1, 1, c);
    fillBox(p, x, y, 1, h + 1, c);
    fillBox(p, x + w, y, 1, h + 1, c);
}

void gradientRows(QPainter &p, OleColor from, OleColor to, int x1, int y0, int x2, int n)
{
    for (int i = 0; i <= n; ++i)
        drawLine(p, x1, y0 + i, x2, y0 + i, gradientStep(from, to, i, n));
}

void gradientColumns(QPainter &p, OleColor from, OleColor to, int x0, int y1, int x1, int y2)
{
    // Unlike drawLine's end point, x1 here is included: columns x0 to x1.
    const int n = x1 - x0;
    for (int i = 0; i <= n; ++i)
        drawLine(p, x0 + i, y1, x0 + i, y2, gradientStep(from, to, i, n));
}

void etchedFrame(QPainter &p, int x, int y, int w, int h, OleColor outer, OleColor inner,
                 OleColor corner)
{
    // Two outlines offset by one pixel give the etched look; the bottom-left and top-right outer
    // corners take `corner`, and the pixels just inside them take a mix of inner and outer.
    outlineRect(p, x, y, w - 1, h - 1, outer);
    outlineRect(p, x + 1, y + 1, w - 1, h - 1, inner);
    px(p, x, y + h, corner);
    px(p, x + w, y, corner);
    const OleColor mid = mixColors(inner, outer);
    px(p, x + 1, y + h - 1, mid);
    px(p, x + w - 1, y + 1, mid);
}

} // namespace buttonfaces
