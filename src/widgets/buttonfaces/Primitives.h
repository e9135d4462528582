#pragma once

#include "widgets/ColorOps.h"

class QPainter;

// The pixel primitives the button faces are drawn with. A line includes its start point and
// excludes its end point; boxes are right and bottom exclusive.
namespace buttonfaces {

void px(QPainter &p, int x, int y, OleColor c);
void fillBox(QPainter &p, int x, int y, int w, int h, OleColor c);
// 1-pixel line from (x1, y1) up to, not including, (x2, y2).
void drawLine(QPainter &p, int x1, int y1, int x2, int y2, OleColor c);
// The closed outline through (x, y) and (x + w, y + h), every corner included.
void outlineRect(QPainter &p, int x, int y, int w, int h, OleColor c);
// n + 1 rows, row i at y0 + i from x1 up to x2 in the i-th step from `from` to `to`.
void gradientRows(QPainter &p, OleColor from, OleColor to, int x1, int y0, int x2, int n);
// The same across x: column i from x0 to x1, from y1 up to y2.
void gradientColumns(QPainter &p, OleColor from, OleColor to, int x0, int y1, int x1, int y2);
// An etched double outline with its two corner pixels and two softened inner corners.
void etchedFrame(QPainter &p, int x, int y, int w, int h, OleColor outer, OleColor inner,
                 OleColor corner);

} // namespace buttonfaces
