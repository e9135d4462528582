#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

void paintGreyRounded(QPainter &p, const Face &button)
{
    const int s = button.look;
    const bool focus = button.focus;
    const int w = button.width, h = button.height;
    // Fixed greys of the three looks: pressed, hot or focused, normal.
    struct Greys
    {
        OleColor centre, top, bottom, ring, glow;
    };
    const Greys pressed{0xD8D5D6, 0xC8C5C6, 0xF0EEEE, 0x707070, 0xB8B5B6};
    const Greys hot{0xEAE7E8, 0xFFFFFF, 0xD0CDCE, 0x9A7A5A, 0xF0D8B8};
    const Greys normal{0xEAE7E8, 0xFFFFFF, 0xD0CDCE, 0x808080, 0xF4F3F3};
    const Greys &k = s == Pressed ? pressed : ((s == Hot || focus) ? hot : normal);

    fillBox(p, 0, 0, w, h, k.centre);
    // Top and bottom shading bands, then the centre fill.
    gradientRows(p, k.top, k.centre, 2, 1, w - 1, 10);
    gradientRows(p, k.centre, k.bottom, 2, h - 8, w - 1, 6);
    fillBox(p, 18, 11, w - 16 - 18, h - 8 - 11, k.centre);

    // Rounded ring matching the 18 x 18 corner ellipses of the window region.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(toQColor(k.ring));
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), 8, 8);
    p.setPen(toQColor(k.glow));
    p.drawRoundedRect(QRect(1, 1, w - 3, h - 3), 7, 7);
    p.restore();
}

} // namespace buttonfaces
