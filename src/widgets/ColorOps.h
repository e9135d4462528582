#pragma once

#include "core/Rounding.h"

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours of the themed controls are 32-bit values laid out 0x00BBGGRR (red in the low byte).
// A value with the top bit set, 0x80000000 + n, names system colour n and is resolved against a
// palette when used. A colour that cannot be resolved is 0xFFFFFFFF (-1) and is used as is.
using OleColor = quint32;

namespace ColorOps {

inline constexpr OleColor InvalidColor = 0xFFFFFFFFu;

// System colour indices understood by translateColor (0x80000000 + index).
enum SystemColor : quint32
{
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHighlight = 29,
    MenuBar = 30,
};

constexpr OleColor systemRef(SystemColor index)
{
    return 0x80000000u | index;
}

constexpr int redOf(OleColor c)
{
    return int(c & 0xFF);
}
constexpr int greenOf(OleColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(OleColor c)
{
    return int((c >> 16) & 0xFF);
}
constexpr OleColor rgb(int r, int g, int b)
{
    return OleColor(r & 0xFF) | (OleColor(g & 0xFF) << 8) | (OleColor(b & 0xFF) << 16);
}

// Resolves a system-colour reference through `palette`; a plain colour comes back unchanged
// (its top byte cleared only when it is zero already). Unknown references give InvalidColor.
OleColor translateColor(OleColor c, const QPalette &palette);
// The palette colour of one system colour, resolved.
inline OleColor systemColor(SystemColor index, const QPalette &palette)
{
    return translateColor(systemRef(index), palette);
}

OleColor shiftColor(OleColor c, int n);
OleColor blendToWhite(OleColor c, int n);
OleColor mixColors(OleColor a, OleColor b);
OleColor greyOf(OleColor c);
// The grey an icon pixel takes in a disabled icon; black, white and the sixteenth steps of grey
// (except 0x909090) keep their value.
OleColor greyIconPixel(OleColor c);

// Row i of n + 1 rows running from `from` to `to`, each step in single precision.
OleColor gradientStep(OleColor from, OleColor to, int i, int n);

QColor toQColor(OleColor c);
// A colour as it is drawn: a system-colour reference resolved through `palette` first.
QColor toQColor(OleColor c, const QPalette &palette);
OleColor fromQColor(const QColor &c);

} // namespace ColorOps
