/*
 * Paints style 3: an etched double frame around an inset panel whose colour marks the look, the
 * face colour when normal or disabled, shadow or HighlightColor when pressed, and a mix when hot.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintEtched(QPainter &p, const Face &button)
{
    const int s = button.look;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    const OleColor g = button.useCustomColors ? button.backColor : c.face;
    fillBox(p, 0, 0, w, h, g);
    OleColor panel = g;
    if (s == Pressed)
        panel = button.useCustomColors ? button.highlightColor : c.shadow;
    else if (s == Hot)
        panel = button.useCustomColors ? mixColors(button.highlightColor, button.backColor)
                                       : mixColors(c.shadow, c.face);
    // The panel is inset four pixels on every side; the frame uses system colours even with custom
    // colours, and its corner pixels take the panel colour.
    fillBox(p, 4, 4, w - 8, h - 8, panel);
    etchedFrame(p, 0, 0, w - 1, h - 1, c.shadow, c.window, panel);
}

} // namespace buttonfaces
