#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

using namespace ColorOps;

namespace buttonfaces {

namespace {

enum EdgeKind
{
    SunkenOuter = 2,
    RaisedInner = 4,
    Raised = 5,
    Sunken = 10
};

// One ring of a 3D edge around (l, t)-(r, b), right and bottom exclusive.
void edgeRing(QPainter &p, int l, int t, int r, int b, OleColor topLeft, OleColor bottomRight)
{
    drawLine(p, l, t, r - 1, t, topLeft);
    drawLine(p, l, t, l, b - 1, topLeft);
    drawLine(p, l, b - 1, r, b - 1, bottomRight);
    drawLine(p, r - 1, t, r - 1, b - 1, bottomRight);
}

// The desktop's 3D edge of `kind` around the whole control.
void edgeBox(QPainter &p, const Face &f, int kind)
{
    const SystemColors &c = f.colors;
    int l = 0, t = 0, r = f.width, b = f.height;
    if (kind & 1) // raised outer
        edgeRing(p, l, t, r, b, c.light3d, c.dkShadow);
    else if (kind & 2) // sunken outer
        edgeRing(p, l, t, r, b, c.shadow, c.hilight);
    if (kind & 3) {
        ++l, ++t, --r, --b;
    }
    if (kind & 4) // raised inner
        edgeRing(p, l, t, r, b, c.hilight, c.shadow);
    else if (kind & 8) // sunken inner
        edgeRing(p, l, t, r, b, c.dkShadow, c.light3d);
}

// The face colour fills the control; with custom colours, BackColor in the looks given as
// `back` and HighlightColor in the others.
void fillFace(QPainter &p, const Face &f, bool back)
{
    const OleColor fill =
        f.useCustomColors ? (back ? f.backColor : f.highlightColor) : f.colors.face;
    fillBox(p, 0, 0, f.width, f.height, fill);
}

} // namespace

void paintClassic(QPainter &p, const Face &button)
{
    fillFace(p, button, button.look == Normal);
    edgeBox(p, button, button.look == Pressed ? Sunken : Raised);
    if ((button.focus && button.showFocus) || (button.displayAsDefault && !button.focus))
        outlineRect(p, 0, 0, button.width - 1, button.height - 1, 0);
}

void paintThinEdge(QPainter &p, const Face &button)
{
    const int s = button.look;
    fillFace(p, button, s == Normal || s == Disabled);
    const int kind = (s == Normal || s == Hot) ? RaisedInner : (s == Pressed ? SunkenOuter : 0);
    if (kind)
        edgeBox(p, button, kind);
}

void paintFlatUntilHot(QPainter &p, const Face &button)
{
    const int s = button.look;
    fillFace(p, button, s == Normal || s == Disabled);
    const int kind = s == Hot ? RaisedInner : (s == Pressed ? SunkenOuter : 0);
    if (kind)
        edgeBox(p, button, kind);
}

} // namespace buttonfaces
