/*
 * Paints style 9 as a face split at its middle row: a lighter upper half, a darker lower half,
 * shaded side columns, inner light and dark lines, and a dark outline with darkened corner pixels.
 * The base colour f is the face or custom colour shifted by a per-look amount, and the pressed
 * look flips the sign of every shading shift so light and dark trade places.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintManyStroke(QPainter &p, const Face &button)
{
    const int s = button.look;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    // With custom colours, hot and pressed start from HighlightColor; normal and disabled start
    // from BackColor.
    OleColor f;
    if (s == Normal)
        f = shiftColor(button.useCustomColors ? button.backColor : c.face, -15);
    else if (s == Hot)
        f = shiftColor(button.useCustomColors ? button.highlightColor : c.face, 1);
    else if (s == Pressed)
        f = shiftColor(button.useCustomColors ? button.highlightColor : c.face, 24);
    else
        f = shiftColor(button.useCustomColors ? button.backColor : c.face, 15);
    const bool down = s == Pressed;
    const int k = down ? -1 : 1; // pressed swaps light and dark
    // For example, with h = 23, mid = 11: the upper band covers rows 2 to 11 and the lower band
    // rows 11 to 20, so row 11 takes the lower colour, and the centre line sits on row 10.
    const int mid = h / 2;
    fillBox(p, 0, 0, w, h, f);
    // Upper half lighter, lower half darker, meeting at the centre line.
    gradientRows(p, shiftColor(f, 40 * k), shiftColor(f, 8 * k), 2, 2, w - 2, mid - 2);
    gradientRows(p, shiftColor(f, -8 * k), shiftColor(f, -40 * k), 2, mid, w - 2, h - mid - 3);
    gradientColumns(p, shiftColor(f, 56 * k), shiftColor(f, 16 * k), 1, 2, 3, h - 2);
    gradientColumns(p, shiftColor(f, -16 * k), shiftColor(f, -56 * k), w - 4, 2, w - 2, h - 2);
    drawLine(p, 2, 1, w - 2, 1, shiftColor(f, 96 * k));
    drawLine(p, 1, 2, 1, h - 2, shiftColor(f, 80 * k));
    drawLine(p, 2, h - 2, w - 2, h - 2, shiftColor(f, -80 * k));
    drawLine(p, w - 2, 2, w - 2, h - 2, shiftColor(f, -64 * k));
    drawLine(p, 3, mid - 1, w - 3, mid - 1, shiftColor(f, 12 * k));
    // The outline and corner shifts are not multiplied by k, so they stay dark in the pressed
    // look.
    const OleColor o = shiftColor(f, -128);
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    px(p, 1, 1, shiftColor(f, -64));
    px(p, w - 2, 1, shiftColor(f, -64));
    px(p, 1, h - 2, shiftColor(f, -96));
    px(p, w - 2, h - 2, shiftColor(f, -96));
}

} // namespace buttonfaces
