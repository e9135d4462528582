#pragma once

#include <QFont>

// Registers the font substitutions the controls rely on: 宋体 and SimSun resolve to
// AR PL UMing CN, Verdana to DejaVu Sans. Call once after the application object exists.
void installFontSubstitutions();

namespace Fonts {
// Point sizes are turned into pixels at a fixed 96 dots per inch, so a control looks the same
// whatever the screen reports.
int pointsToPixels(double points);
// Verdana 8.25 pt: the buttons' font.
QFont buttonFont();
// 宋体 9 pt (bold for frame captions): the captions' and check boxes' font.
QFont songtiFont(bool bold = false);
} // namespace Fonts
