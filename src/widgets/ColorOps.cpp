/*
 * Converts and mixes colours packed 0x00BBGGRR. translateColor sorts a value by its top byte: a
 * plain colour passes through, a 0x02 byte keeps the low three bytes, and a 0x80 byte marks a
 * system colour index, looked up in a QPalette by paletteColorFor. The arithmetic helpers work per
 * channel through redOf, greenOf and blueOf and repack with rgb, which masks each channel to 8
 * bits. toQColor with a palette resolves first; toQColor without one takes the bytes as they are.
 */
#include "widgets/ColorOps.h"

#include <algorithm>
#include <cmath>

namespace ColorOps {

// Maps each system colour to a palette group and role. It returns false, leaving out untouched,
// for any index without a case, such as 25 or anything above 30.
static bool paletteColorFor(quint32 index, const QPalette &pal, QColor &out)
{
    using P = QPalette;
    switch (index) {
    case ScrollBar:
        out = pal.color(P::Active, P::Button);
        return true;
    case Background:
        out = pal.color(P::Active, P::Window);
        return true;
    case ActiveCaption:
        out = pal.color(P::Active, P::Highlight);
        return true;
    case InactiveCaption:
        out = pal.color(P::Inactive, P::Highlight);
        return true;
    case Menu:
        out = pal.color(P::Active, P::Window);
        return true;
    case Window:
        out = pal.color(P::Active, P::Base);
        return true;
    case WindowFrame:
        out = pal.color(P::Active, P::Shadow);
        return true;
    case MenuText:
        out = pal.color(P::Active, P::WindowText);
        return true;
    case WindowText:
        out = pal.color(P::Active, P::Text);
        return true;
    case CaptionText:
        out = pal.color(P::Active, P::HighlightedText);
        return true;
    case ActiveBorder:
        out = pal.color(P::Active, P::Window);
        return true;
    case InactiveBorder:
        out = pal.color(P::Inactive, P::Window);
        return true;
    case AppWorkspace:
        out = pal.color(P::Active, P::Dark);
        return true;
    case Highlight:
        out = pal.color(P::Active, P::Highlight);
        return true;
    case HighlightText:
        out = pal.color(P::Active, P::HighlightedText);
        return true;
    case BtnFace:
        out = pal.color(P::Active, P::Button);
        return true;
    case BtnShadow:
        out = pal.color(P::Active, P::Dark);
        return true;
    case GrayText:
        out = pal.color(P::Disabled, P::Text);
        return true;
    case BtnText:
        out = pal.color(P::Active, P::ButtonText);
        return true;
    case InactiveCaptionText:
        out = pal.color(P::Inactive, P::HighlightedText);
        return true;
    case BtnHighlight:
        out = pal.color(P::Active, P::Light);
        return true;
    case DarkShadow3D:
        out = pal.color(P::Active, P::Shadow);
        return true;
    case Light3D:
        out = pal.color(P::Active, P::Midlight);
        return true;
    case InfoText:
        out = pal.color(P::Active, P::ToolTipText);
        return true;
    case InfoBk:
        out = pal.color(P::Active, P::ToolTipBase);
        return true;
    case HotLight:
        out = pal.color(P::Active, P::Link);
        return true;
    case GradientActiveCaption:
        out = pal.color(P::Active, P::Highlight);
        return true;
    case GradientInactiveCaption:
        out = pal.color(P::Inactive, P::Highlight);
        return true;
    case MenuHighlight:
        out = pal.color(P::Active, P::Highlight);
        return true;
    case MenuBar:
        out = pal.color(P::Active, P::Window);
        return true;
    default:
        return false;
    }
}

OleColor translateColor(OleColor c, const QPalette &palette)
{
    // Example: 0x80000005 is Window, the active Base colour. Any top byte other than 0x00, 0x02
    // and 0x80 gives InvalidColor.
    switch (c >> 24) {
    case 0x00:
        return c;
    case 0x02: // a palette-relative colour names its RGB value directly
        return c & 0x00FFFFFFu;
    case 0x80: {
        QColor q;
        if (!paletteColorFor(c & 0x00FFFFFFu, palette, q))
            return InvalidColor;
        // The resolved colour is repacked with a zero top byte.
        return fromQColor(q);
    }
    default: // palette indices need a palette, and there is none
        return InvalidColor;
    }
}

static int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

// Adds n to every channel and clamps; a negative n darkens. Example: 0x00F0A010 with n 20 gives
// red 36, green 180 and blue 255, since 260 is clamped.
OleColor shiftColor(OleColor c, int n)
{
    return rgb(clampChannel(redOf(c) + n), clampChannel(greenOf(c) + n),
               clampChannel(blueOf(c) + n));
}

OleColor blendToWhite(OleColor c, int n)
{
    // Maps a channel from 0...255 onto n...255 in integer arithmetic: n 128, v 100 gives 128 +
    // 12700 / 255 = 128 + 49 = 177. The min caps n above 255.
    auto ch = [n](int v) { return std::min(255, n + v * (255 - n) / 255); };
    return rgb(ch(redOf(c)), ch(greenOf(c)), ch(blueOf(c)));
}

OleColor mixColors(OleColor a, OleColor b)
{
    // Averages each channel; an odd sum gives a .5 that roundHalfEven settles.
    auto ch = [](int x, int y) { return int(roundHalfEven((x + y) / 2.0)); };
    return rgb(ch(redOf(a), redOf(b)), ch(greenOf(a), greenOf(b)), ch(blueOf(a), blueOf(b)));
}

OleColor greyOf(OleColor c)
{
    const int g = int(roundHalfEven((redOf(c) + greenOf(c) + blueOf(c)) / 3.0));
    return rgb(g, g, g);
}

OleColor greyIconPixel(OleColor c)
{
    // The top byte is dropped first, so a system colour reference is judged by its low bytes.
    c &= 0x00FFFFFFu;
    if (c == 0x000000 || c == 0xFFFFFF)
        return c;
    // Example: 0x404040 is kept, while 0x414141 goes through the weighting below.
    if (c != 0x909090 && redOf(c) == greenOf(c) && greenOf(c) == blueOf(c) &&
        (redOf(c) & 0x0F) == 0)
        return c;
    // The weights add up to 1.03, so a light grey can pass 255: 0xFAFAFA gives 257.5, capped by
    // the min. Pure red 0x0000FF gives 84.15, so 0x545454.
    const double g = redOf(c) * 0.33 + greenOf(c) * 0.59 + blueOf(c) * 0.11;
    const int v = std::min(255, int(roundHalfEven(g)));
    return rgb(v, v, v);
}

OleColor gradientStep(OleColor from, OleColor to, int i, int n)
{
    // Returns the start colour for zero or negative n, avoiding the division.
    if (n <= 0)
        return from & 0x00FFFFFFu;
    auto ch = [i, n](int a, int b) {
        // i is not limited to 0 to n; the final clamp keeps each channel in 0 to 255. Example: red
        // 0 to 255, n 4, i 1 gives a step of 63.75, then 64.
        const float step = float(b - a) / float(n);
        const float v = float(a) + float(i) * step;
        return std::clamp(int(roundHalfEven(double(v))), 0, 255);
    };
    return rgb(ch(redOf(from), redOf(to)), ch(greenOf(from), greenOf(to)),
               ch(blueOf(from), blueOf(to)));
}

QColor toQColor(OleColor c)
{
    // The top byte is ignored, so InvalidColor comes out as white.
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QColor toQColor(OleColor c, const QPalette &palette)
{
    return toQColor(translateColor(c, palette));
}

OleColor fromQColor(const QColor &c)
{
    // The QColor's alpha is dropped.
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace ColorOps
