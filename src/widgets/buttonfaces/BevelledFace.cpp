#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintBevelled(QPainter &p, const Face &button)
{
    const int s = button.look;
    const bool focus = button.focus;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    const OleColor g = button.useCustomColors ? button.backColor : c.face;

    // 1. Face: the hot, pressed and disabled looks share one lighter face.
    OleColor f = g;
    if (s != Normal)
        f = button.useCustomColors ? button.highlightColor : shiftColor(c.face, 15);
    fillBox(p, 0, 0, w, h, f);

    // 2. Body gradient, reversed when pressed.
    if (s == Pressed)
        gradientRows(p, shiftColor(f, -15), shiftColor(f, 15), 2, 2, w - 3, h - 6);
    else
        gradientRows(p, shiftColor(f, 15), shiftColor(f, -15), 2, 2, w - 3, h - 6);

    // 3. Inner bevel; pressed moves the light line to the bottom.
    const OleColor l = shiftColor(f, 96);
    const OleColor topLeft = s == Pressed ? f : l;
    drawLine(p, 2, 1, w - 3, 1, topLeft);
    drawLine(p, 1, 2, 1, h - 3, topLeft);
    drawLine(p, 2, h - 3, w - 2, h - 3, s == Pressed ? l : f);

    // 4. Border, darker when focused (but not while pressed).
    const OleColor b = (s != Pressed && focus) ? shiftColor(g, -96) : shiftColor(g, -48);
    drawLine(p, 2, 0, w - 3, 0, b);
    drawLine(p, 0, 2, 0, h - 3, b);
    drawLine(p, 2, h - 2, w - 3, h - 2, b);
    drawLine(p, w - 2, 2, w - 2, h - 3, b);
    px(p, 1, 1, b);
    px(p, 1, h - 3, b);
    px(p, w - 3, 1, b);
    px(p, w - 3, h - 3, b);

    // 5. Soft shadow on the right and bottom.
    const OleColor s1 = shiftColor(b, 21);
    const OleColor s2 = shiftColor(s1, 15);
    drawLine(p, 3, h - 1, w - 4, h - 1, s1);
    drawLine(p, w - 1, 3, w - 1, h - 4, s1);
    drawLine(p, w - 4, h - 1, w, h - 5, s1);
    drawLine(p, w - 3, h - 1, w, h - 4, s2);
}

} // namespace buttonfaces
