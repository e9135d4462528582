/*
 * Paints the ringed button face. A body colour is shifted from the back colour (the custom colour
 * or the system face) by an amount that depends on the look. Row gradients shade it inside, darker
 * strips run down both sides, and a dark outline with bevelled corners surrounds it. An inner edge
 * pair sits at the top and bottom and swaps light and dark when pressed. Hot buttons, and Normal
 * ones with focus, get their edges and side strips redrawn in shades of the highlight colour.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintRinged(QPainter &p, const Face &button)
{
    const int s = button.look;
    const bool focus = button.focus;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    const OleColor base = button.useCustomColors ? button.backColor : c.face;
    // Body shift by look: Normal +8, Hot +24, Pressed −9, and +18 for any other look, such as
    // Disabled.
    const int shift = s == Normal ? 8 : s == Hot ? 24 : s == Pressed ? -9 : 18;
    const OleColor f = shiftColor(base, shift);
    fillBox(p, 0, 0, w, h, f);
    if (s == Pressed)
        gradientRows(p, shiftColor(f, -15), f, 2, 2, w - 2, h - 5);
    else
        gradientRows(p, shiftColor(f, 15), shiftColor(f, -15), 2, 2, w - 2, h - 5);
    // Narrow strips at the sides, a little darker than the body.
    gradientRows(p, shiftColor(f, 5), shiftColor(f, -25), 1, 2, 2, h - 5);
    gradientRows(p, shiftColor(f, 5), shiftColor(f, -25), w - 2, 2, w - 1, h - 5);

    // The outline is shifted −96 from the body. Its lines stop two pixels short of each corner,
    // and the four single pixels close the diagonal.
    const OleColor o = shiftColor(f, -96);
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    px(p, 1, 1, o);
    px(p, w - 2, 1, o);
    px(p, 1, h - 2, o);
    px(p, w - 2, h - 2, o);
    drawLine(p, 2, 1, w - 2, 1, shiftColor(f, s == Pressed ? -24 : 48));
    drawLine(p, 2, h - 2, w - 2, h - 2, shiftColor(f, s == Pressed ? 24 : -32));

    // Drawn after the inner edge lines, so these highlight rows replace them.
    if (s == Hot || (s == Normal && focus)) {
        const OleColor hc = button.useCustomColors ? button.highlightColor : c.highlight;
        drawLine(p, 2, 1, w - 2, 1, shiftColor(hc, 85));
        drawLine(p, 2, 2, w - 2, 2, shiftColor(hc, 69));
        drawLine(p, 2, h - 3, w - 2, h - 3, shiftColor(hc, 16));
        drawLine(p, 2, h - 2, w - 2, h - 2, hc);
        gradientRows(p, shiftColor(hc, 69), shiftColor(hc, 16), 1, 2, 3, h - 5);
        gradientRows(p, shiftColor(hc, 69), shiftColor(hc, 16), w - 3, 2, w - 1, h - 5);
    }
}

} // namespace buttonfaces
