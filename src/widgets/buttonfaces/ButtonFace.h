#pragma once

#include "widgets/ColorOps.h"

class QPainter;
class QWidget;

// The faces of isButton's eleven styles, one painter function each, found by style through
// painterFor(). A painter draws the face alone, into a surface of the control's size in pixels
// that already holds button face; the icon and the caption are drawn over it by the button.
namespace buttonfaces {

// isButton's looks: 1 normal, 2 hot, 3 pressed, 4 disabled.
enum Look
{
    Normal = 1,
    Hot = 2,
    Pressed = 3,
    Disabled = 4
};

// The system colours the faces use, resolved from the control's palette.
struct SystemColors
{
    OleColor face, highlight, shadow, window, text, grayText, hilight, light3d, dkShadow;
};

// Everything a painter reads of the button.
struct Face
{
    int style = 0;
    int width = 0;
    int height = 0;
    int look = Normal;
    bool focus = false;
    bool useCustomColors = false;
    OleColor backColor = 0;
    OleColor highlightColor = 0;
    bool showFocus = false;
    bool displayAsDefault = false;
    SystemColors colors{};
    // The themed style draws through this widget's QStyle.
    const QWidget *widget = nullptr;
};

using Painter = void (*)(QPainter &, const Face &);

// The painter of `style`; nullptr for a style without a face (only the background shows).
Painter painterFor(int style);

// One per style (0, 1 and 2 are the three edged looks).
void paintClassic(QPainter &p, const Face &f);      // 0
void paintThinEdge(QPainter &p, const Face &f);     // 1
void paintFlatUntilHot(QPainter &p, const Face &f); // 2
void paintEtched(QPainter &p, const Face &f);       // 3
void paintLightFlat(QPainter &p, const Face &f);    // 4
void paintBlueGradient(QPainter &p, const Face &f); // 5
void paintThemed(QPainter &p, const Face &f);       // 6
void paintRinged(QPainter &p, const Face &f);       // 7
void paintBevelled(QPainter &p, const Face &f);     // 8
void paintManyStroke(QPainter &p, const Face &f);   // 9
void paintGreyRounded(QPainter &p, const Face &f);  // 10

} // namespace buttonfaces
