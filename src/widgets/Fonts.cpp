/*
 * Registers family substitutions and builds the controls' fonts at pixel sizes fixed by a 96 dpi
 * rule, so their size never depends on the screen.
 */
#include "widgets/Fonts.h"

#include <QStringList>
#include <cmath>

void installFontSubstitutions()
{
    const QString uming = QStringLiteral("AR PL UMing CN");
    QFont::insertSubstitution(QStringLiteral("宋体"), uming);
    QFont::insertSubstitution(QStringLiteral("SimSun"), uming);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

namespace Fonts {

int pointsToPixels(double points)
{
    // 8.25 pt gives 11 px exactly and 9 pt gives 12 px; lround rounds halves away from zero.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont buttonFont()
{
    QFont f;
    // Listing the stand-in keeps the look when the substitutions were not installed.
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pointsToPixels(8.25));
    return f;
}

QFont songtiFont(bool bold)
{
    QFont f;
    // The families are tried in the order listed.
    f.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    f.setPixelSize(pointsToPixels(9));
    f.setBold(bold);
    return f;
}

} // namespace Fonts
