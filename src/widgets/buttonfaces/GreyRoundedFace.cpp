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
    // Fixed greys of the three looks: pressed, hot or focused, normal. The centre is the same
    // in all three; the bands and the ring tell them apart.
    constexpr OleColor centre = 0xEAE7E8;
    struct Greys
    {
        OleColor top, bottom, ring, glow;
    };
    const Greys pressed{0xC8C5C6, 0xF0EEEE, 0x707070, 0xB8B5B6};
    const Greys hot{0xFFFFFF, 0xD0CDCE, 0x9A7A5A, 0xF0D8B8};
    const Greys normal{0xFFFFFF, 0xD0CDCE, 0x808080, 0xF4F3F3};
    const Greys &k = s == Pressed ? pressed : ((s == Hot || focus) ? hot : normal);

    fillBox(p, 0, 0, w, h, centre);
    // Top and bottom shading bands, then the centre fill.
    gradientRows(p, k.top, centre, 2, 1, w - 1, 10);
    gradientRows(p, centre, k.bottom, 2, h - 8, w - 1, 6);
    fillBox(p, 18, 11, w - 16 - 18, h - 8 - 11, centre);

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
