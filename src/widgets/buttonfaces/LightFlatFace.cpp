/*
 * Paints style 4: a flat lightened fill when normal or disabled, and a highlight-tinted fill
 * inside a one-pixel highlight outline when hot or pressed.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintLightFlat(QPainter &p, const Face &button)
{
    const int s = button.look;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    if (s == Hot || s == Pressed) {
        const OleColor hc = button.useCustomColors ? button.highlightColor : c.highlight;
        // Hot and pressed differ only in the blend amount; the fill stops one pixel short because
        // the outline covers the last column and row.
        fillBox(p, 0, 0, w - 1, h - 1, blendToWhite(hc, s == Hot ? 176 : 128));
        outlineRect(p, 0, 0, w - 1, h - 1, hc);
    } else {
        const OleColor g = button.useCustomColors ? button.backColor : c.face;
        fillBox(p, 0, 0, w, h, blendToWhite(g, 32));
    }
}

} // namespace buttonfaces
