// The drawing half of isButton: faces of the eleven styles, the icon and the caption. Every
// look is drawn in full into an image of the control's size, in pixels; the lines follow the
// convention that a line includes its start point and excludes its end point.
#include "widgets/isButton.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>

using namespace ColorOps;

// Palette-derived system colours read once per render by colors() and passed to every painter, so
// one frame never mixes two palettes.
struct isButton::Colors
{
    OleColor face, highlight, shadow, window, text, grayText, hilight, light3d, dkShadow;
};

namespace {

// A 1×1 fillRect sets exactly one pixel whatever the painter's pen or antialiasing settings are.
void px(QPainter &p, int x, int y, OleColor c)
{
    p.fillRect(x, y, 1, 1, toQColor(c));
}

void fillBox(QPainter &p, int x, int y, int w, int h, OleColor c)
{
    // Non-positive sizes draw nothing, so callers can pass sizes such as w - 8 on a tiny control
    // without checking them.
    if (w > 0 && h > 0)
        p.fillRect(x, y, w, h, toQColor(c));
}

// 1-pixel line from (x1, y1) up to, not including, (x2, y2).
void drawLine(QPainter &p, int x1, int y1, int x2, int y2, OleColor c)
{
    // For a leftward line the start stays in and the end stays out: x1 = 5, x2 = 2 fills x = 3..5.
    // When x1 == x2 nothing is drawn.
    if (y1 == y2) {
        if (x2 > x1)
            fillBox(p, x1, y1, x2 - x1, 1, c);
        else if (x2 < x1)
            fillBox(p, x2 + 1, y1, x1 - x2, 1, c);
        return;
    }
    // The same rule holds vertically. A zero-length line reaches the else branch with a height of
    // 0 and draws nothing.
    if (x1 == x2) {
        if (y2 > y1)
            fillBox(p, x1, y1, 1, y2 - y1, c);
        else
            fillBox(p, x1, y2 + 1, 1, y1 - y2, c);
        return;
    }
    // Bresenham stepping for every other slope. The loop stops on reaching the end point before
    // plotting it: (0,0)→(2,1) plots (0,0) with err 1, steps both axes to (1,1), then steps x to
    // (2,1) and stops.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (!(x == x2 && y == y2)) {
        px(p, x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The closed outline through (x, y) and (x + w, y + h), every corner included.
void outlineRect(QPainter &p, int x, int y, int w, int h, OleColor c)
{
    // Widths of w + 1 and h + 1 include both ends, so outlineRect(0, 0, w - 1, h - 1) traces
    // exactly the border pixels of a w × h control.
    fillBox(p, x, y, w + 1, 1, c);
    fillBox(p, x, y + h, w + 1, 1, c);
    fillBox(p, x, y, 1, h + 1, c);
    fillBox(p, x + w, y, 1, h + 1, c);
}

// n + 1 rows, row i at y0 + i from x1 up to x2 in the i-th step from `from` to `to`.
void gradientRows(QPainter &p, OleColor from, OleColor to, int x1, int y0, int x2, int n)
{
    // Row 0 gets exactly `from` and row n exactly `to`. Each row stops one pixel short of x2.
    for (int i = 0; i <= n; ++i)
        drawLine(p, x1, y0 + i, x2, y0 + i, gradientStep(from, to, i, n));
}

void gradientColumns(QPainter &p, OleColor from, OleColor to, int x0, int y1, int x1, int y2)
{
    // Columns x0..x1 are inclusive, n + 1 of them. Each column runs from y1 down to, but not
    // including, y2.
    const int n = x1 - x0;
    for (int i = 0; i <= n; ++i)
        drawLine(p, x0 + i, y1, x0 + i, y2, gradientStep(from, to, i, n));
}

// Bit flags: 1 raised outer, 2 sunken outer, 4 raised inner, 8 sunken inner. Raised is 1|4 and
// Sunken is 2|8.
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
    // The top line stops at r - 2 and the left line at b - 2, so the bottom-right colour owns the
    // top-right and bottom-left corner pixels.
    drawLine(p, l, t, r - 1, t, topLeft);
    drawLine(p, l, t, l, b - 1, topLeft);
    drawLine(p, l, b - 1, r, b - 1, bottomRight);
    drawLine(p, r - 1, t, r - 1, b - 1, bottomRight);
}

template <typename Colors>
void edgeBox(QPainter &p, int x, int y, int w, int h, int kind, const Colors &c)
{
    // The outer ring lies on the box edge. Each group of bits draws at most one ring, and the
    // outer bits are tested first.
    int l = x, t = y, r = x + w, b = y + h;
    if (kind & 1) // raised outer
        edgeRing(p, l, t, r, b, c.light3d, c.dkShadow);
    else if (kind & 2) // sunken outer
        edgeRing(p, l, t, r, b, c.shadow, c.hilight);
    // The box shrinks only if an outer ring was drawn. An inner-only kind such as RaisedInner
    // therefore draws its ring on the very edge.
    if (kind & 3) {
        ++l, ++t, --r, --b;
    }
    if (kind & 4) // raised inner
        edgeRing(p, l, t, r, b, c.hilight, c.shadow);
    else if (kind & 8) // sunken inner
        edgeRing(p, l, t, r, b, c.dkShadow, c.light3d);
}

void etchedFrame(QPainter &p, int x, int y, int w, int h, OleColor outer, OleColor inner,
                 OleColor corner)
{
    // The inner outline is drawn second and offset by one, so it covers the outer one's right and
    // bottom edges. The two pixels that neither outline reaches get `corner`.
    outlineRect(p, x, y, w - 1, h - 1, outer);
    outlineRect(p, x + 1, y + 1, w - 1, h - 1, inner);
    px(p, x, y + h, corner);
    px(p, x + w, y, corner);
    // Where the inner outline crosses the outer one at the bottom-left and top-right, a blend of
    // the two colours softens the crossing.
    const OleColor mid = mixColors(inner, outer);
    px(p, x + 1, y + h - 1, mid);
    px(p, x + w - 1, y + 1, mid);
}

} // namespace

isButton::Colors isButton::colors() const
{
    const QPalette &pal = palette();
    Colors c;
    c.face = systemColor(BtnFace, pal);
    c.highlight = systemColor(Highlight, pal);
    c.shadow = systemColor(BtnShadow, pal);
    c.window = systemColor(Window, pal);
    c.text = systemColor(BtnText, pal);
    c.grayText = systemColor(GrayText, pal);
    c.hilight = systemColor(BtnHighlight, pal);
    c.light3d = systemColor(Light3D, pal);
    c.dkShadow = systemColor(DarkShadow3D, pal);
    return c;
}

QImage isButton::renderImage() const
{
    // Renders the stored draw state and focus. renderLook can render any other combination for the
    // same control.
    return renderLook(m_drawState, m_hasFocus);
}

QImage isButton::renderLook(int s, bool focus) const
{
    const Colors c = colors();
    // The caption is painted last, on top of the face and icon.
    QImage surface = renderFaceAndIcon(s, focus, c);
    QPainter p(&surface);
    paintCaption(p, s, c);
    return surface;
}

QImage isButton::renderFaceAndIcon(int s, bool focus, const Colors &c) const
{
    // RGB32 has no alpha; every pixel is set by the face fill below before anything else is drawn.
    QImage surface(size(), QImage::Format_RGB32);
    {
        QPainter p(&surface);
        // The surface's own background; a disabled control always shows button face.
        fillBox(p, 0, 0, width(), height(), c.face);
        paintFace(p, s, focus, c);
    }
    // The painter's block has already ended, because paintIcon reads and writes pixels of this
    // same image and opens its own painter.
    paintIcon(surface, s, c);
    return surface;
}

void isButton::paintEvent(QPaintEvent *)
{
    settleDrawState();
    QPainter p(this);
    // A control that is not shown paints only its face colour: no icon, no caption.
    if (!m_isShown) {
        p.fillRect(rect(), toQColor(colors().face));
        return;
    }
    // With no style, paintStyle6 would leave a plain face. Instead this path draws the face, icon
    // and caption here, then switches m_style to m_nonThemeStyle, so later paints go through
    // paintFace with that style.
    if (m_style == 6 && !style()) {
        // No themed drawing: this repaint shows a plain face, the next the replacement style.
        const Colors c = colors();
        QImage plain(size(), QImage::Format_RGB32);
        plain.fill(toQColor(c.face));
        paintIcon(plain, m_drawState, c);
        QPainter pp(&plain);
        paintCaption(pp, m_drawState, c);
        pp.end();
        p.drawImage(0, 0, plain);
        const_cast<isButton *>(this)->m_style = m_nonThemeStyle;
        return;
    }
    // The face and icon are drawn pixel for pixel and enlarged as blocks on a high-density
    // screen; the caption goes straight to the screen, so its text is as sharp as the screen.
    const Colors c = colors();
    // The image is as large as the widget, and drawing it into rect() lets QPainter scale it by
    // the device pixel ratio.
    p.drawImage(rect(), renderFaceAndIcon(m_drawState, m_hasFocus, c));
    paintCaption(p, m_drawState, c);
}

void isButton::paintFace(QPainter &p, int s, bool focus, const Colors &c) const
{
    // Styles 0 to 2 share one painter that tells them apart by m_style. The bool that paintStyle6
    // returns is not used here.
    switch (m_style) {
    case 0:
    case 1:
    case 2:
        paintStyle0to2(p, s, focus, c);
        break;
    case 3:
        paintStyle3(p, s, c);
        break;
    case 4:
        paintStyle4(p, s, c);
        break;
    case 5:
        paintStyle5(p, s, focus, c);
        break;
    case 6:
        paintStyle6(p, s, focus, c);
        break;
    case 7:
        paintStyle7(p, s, focus, c);
        break;
    case 8:
        paintStyle8(p, s, focus, c);
        break;
    case 9:
        paintStyle9(p, s, c);
        break;
    case 10:
        paintStyle10(p, s, focus);
        break;
    default:
        break; // no face; icon and caption are still drawn
    }
}

void isButton::paintStyle0to2(QPainter &p, int s, bool focus, const Colors &c) const
{
    const int w = width(), h = height();
    OleColor f = c.face;
    if (m_useCustomColors) {
        // With custom colours, style 0 shows BackColor only when Normal; styles 1 and 2 also show
        // it when Disabled. Every other state shows HighlightColor.
        const bool back = (m_style == 0) ? s == Normal : (s == Normal || s == Disabled);
        f = back ? m_backColor : m_highlightColor;
    }
    fillBox(p, 0, 0, w, h, f);
    if (m_style == 0) {
        // Raised and Sunken each draw two rings, so style 0 always has a two-pixel bevel that
        // flips when pressed.
        edgeBox(p, 0, 0, w, h, s == Pressed ? Sunken : Raised, c);
        // The frame appears when focused with m_showFocus set, or when unfocused and
        // m_displayAsDefault is set. A focused control with m_showFocus off gets no frame.
        if ((focus && m_showFocus) || (m_displayAsDefault && !focus))
            outlineRect(p, 0, 0, w - 1, h - 1, 0);
        return;
    }
    int kind = 0;
    // Style 1 is raised in Normal and Hot, sunken when Pressed and flat when Disabled. Style 2 is
    // flat except when Hot or Pressed.
    if (m_style == 1)
        kind = (s == Normal || s == Hot) ? RaisedInner : (s == Pressed ? SunkenOuter : 0);
    else
        kind = s == Hot ? RaisedInner : (s == Pressed ? SunkenOuter : 0);
    if (kind)
        edgeBox(p, 0, 0, w, h, kind, c);
}

void isButton::paintStyle3(QPainter &p, int s, const Colors &c) const
{
    const int w = width(), h = height();
    const OleColor g = m_useCustomColors ? m_backColor : c.face;
    fillBox(p, 0, 0, w, h, g);
    OleColor panel = g;
    // Hot uses a blend between the pressed colour and the background, halfway between the Normal
    // and Pressed looks.
    if (s == Pressed)
        panel = m_useCustomColors ? m_highlightColor : c.shadow;
    else if (s == Hot)
        panel = m_useCustomColors ? mixColors(m_highlightColor, m_backColor)
                                  : mixColors(c.shadow, c.face);
    // The panel is inset four pixels on each side.
    fillBox(p, 4, 4, w - 8, h - 8, panel);
    // Passing w - 1 and h - 1 makes the etched frame span columns 0..w-1 and rows 0..h-1; its two
    // uncovered corners take the panel colour.
    etchedFrame(p, 0, 0, w - 1, h - 1, c.shadow, c.window, panel);
}

void isButton::paintStyle4(QPainter &p, int s, const Colors &c) const
{
    const int w = width(), h = height();
    // Hot and Pressed fill w - 1 by h - 1 and the outline covers the last row and column. The
    // blend amount, 176 or 128, is what separates Hot from Pressed.
    if (s == Hot || s == Pressed) {
        const OleColor hc = m_useCustomColors ? m_highlightColor : c.highlight;
        fillBox(p, 0, 0, w - 1, h - 1, blendToWhite(hc, s == Hot ? 176 : 128));
        outlineRect(p, 0, 0, w - 1, h - 1, hc);
    } else {
        const OleColor g = m_useCustomColors ? m_backColor : c.face;
        fillBox(p, 0, 0, w, h, blendToWhite(g, 32));
    }
}

void isButton::paintStyle5(QPainter &p, int s, bool focus, const Colors &c) const
{
    const int w = width(), h = height();
    const bool custom = m_useCustomColors;
    // With custom colours every fixed colour becomes a shift of BackColor.
    auto col = [&](OleColor fixed, int shift) {
        // Every fixed colour below is paired with the shift it turns into when custom colours are
        // on.
        return custom ? shiftColor(m_backColor, shift) : fixed;
    };
    fillBox(p, 0, 0, w, h, custom ? m_backColor : c.face);

    // Disabled gets a flat fill and an outline with three pixels per corner, twelve in all, in an
    // L shape. No gradients are drawn.
    if (s == Disabled) {
        fillBox(p, 0, 0, w, h, col(0xEAF4F5, 8));
        outlineRect(p, 0, 0, w - 1, h - 1, col(0xBAC7C9, -37));
        const OleColor k = col(0xC7D5D8, -24);
        for (auto [x, y] : {std::pair{0, 0},
                            {1, 0},
                            {0, 1},
                            {w - 1, 0},
                            {w - 2, 0},
                            {w - 1, 1},
                            {0, h - 1},
                            {1, h - 1},
                            {0, h - 2},
                            {w - 1, h - 1},
                            {w - 2, h - 1},
                            {w - 1, h - 2}})
            px(p, x, y, k);
        return;
    }

    if (s == Pressed) {
        // Bands overlap at their joints and later bands win. For h = 23 the rows are 1–5, 4–15 and
        // 19–22; the left strips run down column 1 (rows 3–21) and column 2 (rows 4–19).
        gradientRows(p, col(0xC1CCD1, -30), col(0xDCE3E4, -4), 2, 1, w - 1, 4);
        gradientRows(p, col(0xDCE3E4, -4), col(0xDBE2E3, -5), 2, 4, w - 1, h - 8);
        gradientRows(p, col(0xDBE2E3, -5), col(0xEEF1F2, 12), 3, h - 4, w - 1, 3);
        gradientRows(p, col(0xCED8DA, -20), col(0xDBE2E3, -5), 1, 3, 2, h - 5);
        gradientRows(p, col(0xCED8DA, -20), col(0xDBE2E3, -5), 2, 4, 3, h - 7);
    } else {
        // The unpressed bands cover columns 1..w-3. The two strips at the end shade columns w-3
        // and w-2 instead of the left side.
        gradientRows(p, col(0xFBFCFC, 21), col(0xF0F0F0, 14), 1, 1, w - 2, 4);
        gradientRows(p, col(0xF9FAFA, 19), col(0xEAF0F0, 10), 1, 4, w - 2, h - 8);
        gradientRows(p, col(0xE6EBEB, 6), col(0xC5D0D6, -20), 1, h - 4, w - 2, 3);
        gradientRows(p, col(0xFAFBFB, 20), col(0xDAE2E4, -6), w - 3, 3, w - 2, h - 5);
        gradientRows(p, col(0xF2F4F5, 14), col(0xCDD7DB, -15), w - 2, 3, w - 1, h - 5);
    }

    // Outline, inset one pixel at the corners, with softened corner pixels.
    const OleColor o = custom ? shiftColor(m_backColor, -128) : 0x743C00;
    // Ends at w - 2 exclusive, so each edge stops two pixels from the corner; those pixels are
    // left for the corner set below.
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    const OleColor a1 = col(0x906E48, -90), a2 = col(0xA28B6A, -70), a3 = col(0xCAC7BF, -30);
    // Each tuple is a corner plus the direction pointing inward, so the same four px calls serve
    // all four corners: a1 on the two pixels along the edges, a2 on the diagonal neighbour, a3 on
    // the corner itself.
    for (auto [x, y, sx, sy] :
         {std::tuple{0, 0, 1, 1}, {w - 1, 0, -1, 1}, {0, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}}) {
        px(p, x + sx, y, a1);
        px(p, x, y + sy, a1);
        px(p, x + sx, y + sy, a2);
        px(p, x, y, a3);
    }

    const bool hot = s == Hot;
    // The focus ring appears only in Normal. With custom colours it needs focus and m_showFocus;
    // otherwise focus alone or m_displayAsDefault is enough.
    const bool focusFrame =
        s == Normal && (custom ? (focus && m_showFocus) : (focus || m_displayAsDefault));
    if (!hot && !focusFrame)
        return;
    OleColor r1, r2, r3, r4;
    if (custom) {
        // With custom colours, the hot ring is based on HighlightColor and the focus ring on the
        // system highlight.
        const OleColor base = hot ? m_highlightColor : c.highlight;
        r1 = shiftColor(base, 85);
        r2 = shiftColor(base, 69);
        r3 = shiftColor(base, 16);
        r4 = base;
    } else if (hot) {
        r1 = 0xCFF0FF, r2 = 0x89D8FD, r3 = 0x30B3F8, r4 = 0x1097E5;
    } else {
        r1 = 0xFFE7CE, r2 = 0xF6D4BC, r3 = 0xE4AD89, r4 = 0xEE8269;
    }
    // These four rows overwrite the face's top two and bottom two inner rows. The two gradients
    // then recolour columns 1–2 and w-3..w-2 from r2 to r3.
    drawLine(p, 2, 1, w - 2, 1, r1);
    drawLine(p, 2, 2, w - 2, 2, r2);
    drawLine(p, 2, h - 3, w - 2, h - 3, r3);
    drawLine(p, 2, h - 2, w - 2, h - 2, r4);
    gradientRows(p, r2, r3, 1, 2, 3, h - 5);
    gradientRows(p, r2, r3, w - 3, 2, w - 1, h - 5);
}

bool isButton::paintStyle6(QPainter &p, int s, bool focus, const Colors &c) const
{
    // The face is filled first, so an absent style leaves at least a plain face.
    fillBox(p, 0, 0, width(), height(), c.face);
    QStyle *st = style();
    if (!st)
        return false;
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = FullRect();
    // Clears the hover, pressed and focus flags set by initFrom, so the themed look follows `s`
    // rather than the widget's live state.
    opt.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    opt.state |= QStyle::State_Raised;
    if (s == Hot)
        opt.state |= QStyle::State_MouseOver;
    if (s == Pressed)
        opt.state = (opt.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    if (s == Disabled)
        opt.state &= ~QStyle::State_Enabled;
    else
        opt.state |= QStyle::State_Enabled;
    // Focus changes the look only in Normal; a focused control that is hot or pressed gets no
    // default-button frame.
    if (focus && s == Normal) {
        // The themed default-button look.
        opt.features |= QStyleOptionButton::DefaultButton;
        opt.state |= QStyle::State_HasFocus;
    }
    p.save();
    // The clip keeps the theme's bevel inside opt.rect.
    p.setClipRect(opt.rect);
    st->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    p.restore();
    return true;
}

void isButton::paintStyle7(QPainter &p, int s, bool focus, const Colors &c) const
{
    const int w = width(), h = height();
    const OleColor base = m_useCustomColors ? m_backColor : c.face;
    // Face shift by state: Normal 8, Hot 24, Pressed -9, anything else 18.
    const int shift = s == Normal ? 8 : s == Hot ? 24 : s == Pressed ? -9 : 18;
    const OleColor f = shiftColor(base, shift);
    fillBox(p, 0, 0, w, h, f);
    // The body covers rows 2..h-3 and columns 2..w-3. Pressed runs from darker to the face,
    // unpressed from lighter to darker.
    if (s == Pressed)
        gradientRows(p, shiftColor(f, -15), f, 2, 2, w - 2, h - 5);
    else
        gradientRows(p, shiftColor(f, 15), shiftColor(f, -15), 2, 2, w - 2, h - 5);
    // Narrow strips at the sides, a little darker than the body.
    gradientRows(p, shiftColor(f, 5), shiftColor(f, -25), 1, 2, 2, h - 5);
    gradientRows(p, shiftColor(f, 5), shiftColor(f, -25), w - 2, 2, w - 1, h - 5);

    const OleColor o = shiftColor(f, -96);
    // The edges stop two pixels short of each corner, and one pixel set diagonally inside each
    // corner closes the outline.
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    px(p, 1, 1, o);
    px(p, w - 2, 1, o);
    px(p, 1, h - 2, o);
    px(p, w - 2, h - 2, o);
    // The light line on top and dark line below swap when pressed, so the face looks pushed in.
    drawLine(p, 2, 1, w - 2, 1, shiftColor(f, s == Pressed ? -24 : 48));
    drawLine(p, 2, h - 2, w - 2, h - 2, shiftColor(f, s == Pressed ? 24 : -32));

    // The highlight rows and side strips replace the bevel rows drawn just above.
    if (s == Hot || (s == Normal && focus)) {
        const OleColor hc = m_useCustomColors ? m_highlightColor : c.highlight;
        drawLine(p, 2, 1, w - 2, 1, shiftColor(hc, 85));
        drawLine(p, 2, 2, w - 2, 2, shiftColor(hc, 69));
        drawLine(p, 2, h - 3, w - 2, h - 3, shiftColor(hc, 16));
        drawLine(p, 2, h - 2, w - 2, h - 2, hc);
        gradientRows(p, shiftColor(hc, 69), shiftColor(hc, 16), 1, 2, 3, h - 5);
        gradientRows(p, shiftColor(hc, 69), shiftColor(hc, 16), w - 3, 2, w - 1, h - 5);
    }
}

void isButton::paintStyle8(QPainter &p, int s, bool focus, const Colors &c) const
{
    const int w = width(), h = height();
    const OleColor g = m_useCustomColors ? m_backColor : c.face;

    // 1. Face: the hot, pressed and disabled looks share one lighter face.
    OleColor f = g;
    // Hot, Pressed and Disabled all take this face.
    if (s != Normal)
        f = m_useCustomColors ? m_highlightColor : shiftColor(c.face, 15);
    fillBox(p, 0, 0, w, h, f);

    // 2. Body gradient, reversed when pressed.
    if (s == Pressed)
        gradientRows(p, shiftColor(f, -15), shiftColor(f, 15), 2, 2, w - 3, h - 6);
    else
        gradientRows(p, shiftColor(f, 15), shiftColor(f, -15), 2, 2, w - 3, h - 6);

    // 3. Inner bevel; pressed moves the light line to the bottom.
    const OleColor l = shiftColor(f, 96);
    const OleColor topLeft = s == Pressed ? f : l;
    drawLine(p, 2, 1, w - 3, 1, topLeft);
    drawLine(p, 1, 2, 1, h - 3, topLeft);
    drawLine(p, 2, h - 3, w - 2, h - 3, s == Pressed ? l : f);

    // 4. Border, darker when focused (but not while pressed).
    const OleColor b = (s != Pressed && focus) ? shiftColor(g, -96) : shiftColor(g, -48);
    // The border takes column w-2 and row h-2, leaving the last column and row for the shadow.
    drawLine(p, 2, 0, w - 3, 0, b);
    drawLine(p, 0, 2, 0, h - 3, b);
    drawLine(p, 2, h - 2, w - 3, h - 2, b);
    drawLine(p, w - 2, 2, w - 2, h - 3, b);
    px(p, 1, 1, b);
    px(p, 1, h - 3, b);
    px(p, w - 3, 1, b);
    px(p, w - 3, h - 3, b);

    // 5. Soft shadow on the right and bottom.
    const OleColor s1 = shiftColor(b, 21);
    const OleColor s2 = shiftColor(s1, 15);
    drawLine(p, 3, h - 1, w - 4, h - 1, s1);
    drawLine(p, w - 1, 3, w - 1, h - 4, s1);
    // A 45° line that plots (w-4,h-1), (w-3,h-2), (w-2,h-3) and (w-1,h-4), stopping before
    // (w,h-5), fills in the bottom-right corner of the shadow.
    drawLine(p, w - 4, h - 1, w, h - 5, s1);
    // A second, lighter diagonal one pixel further out: (w-3,h-1), (w-2,h-2), (w-1,h-3).
    drawLine(p, w - 3, h - 1, w, h - 4, s2);
}

void isButton::paintStyle9(QPainter &p, int s, const Colors &c) const
{
    const int w = width(), h = height();
    OleColor f;
    if (s == Normal)
        f = shiftColor(m_useCustomColors ? m_backColor : c.face, -15);
    else if (s == Hot)
        f = shiftColor(m_useCustomColors ? m_highlightColor : c.face, 1);
    else if (s == Pressed)
        f = shiftColor(m_useCustomColors ? m_highlightColor : c.face, 24);
    else
        f = shiftColor(m_useCustomColors ? m_backColor : c.face, 15);
    const bool down = s == Pressed;
    // Every light/dark shift below is multiplied by k, so pressed reverses the whole shading in
    // one place.
    const int k = down ? -1 : 1; // pressed swaps light and dark
    // Integer half: for h = 23, mid = 11, the upper band covers rows 2–11, the lower rows 11–20,
    // and the centre line is row 10.
    const int mid = h / 2;
    fillBox(p, 0, 0, w, h, f);
    // Upper half lighter, lower half darker, meeting at the centre line.
    gradientRows(p, shiftColor(f, 40 * k), shiftColor(f, 8 * k), 2, 2, w - 2, mid - 2);
    gradientRows(p, shiftColor(f, -8 * k), shiftColor(f, -40 * k), 2, mid, w - 2, h - mid - 3);
    // Columns 1..3 on the left and w-4..w-2 on the right, each running over rows 2..h-3.
    gradientColumns(p, shiftColor(f, 56 * k), shiftColor(f, 16 * k), 1, 2, 3, h - 2);
    gradientColumns(p, shiftColor(f, -16 * k), shiftColor(f, -56 * k), w - 4, 2, w - 2, h - 2);
    drawLine(p, 2, 1, w - 2, 1, shiftColor(f, 96 * k));
    drawLine(p, 1, 2, 1, h - 2, shiftColor(f, 80 * k));
    drawLine(p, 2, h - 2, w - 2, h - 2, shiftColor(f, -80 * k));
    drawLine(p, w - 2, 2, w - 2, h - 2, shiftColor(f, -64 * k));
    drawLine(p, 3, mid - 1, w - 3, mid - 1, shiftColor(f, 12 * k));
    const OleColor o = shiftColor(f, -128);
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    // The corner pixels are not scaled by k, so they look the same in every state.
    px(p, 1, 1, shiftColor(f, -64));
    px(p, w - 2, 1, shiftColor(f, -64));
    px(p, 1, h - 2, shiftColor(f, -96));
    px(p, w - 2, h - 2, shiftColor(f, -96));
}

void isButton::paintStyle10(QPainter &p, int s, bool focus) const
{
    const int w = width(), h = height();
    // Fixed greys of the three looks: pressed, hot or focused, normal. The centre is the same
    // in all three; the bands and the ring tell them apart.
    constexpr OleColor centre = 0xEAE7E8;
    struct Look
    {
        OleColor centre, top, bottom, ring, glow;
    };
    const Look pressed{centre, 0xC8C5C6, 0xF0EEEE, 0x707070, 0xB8B5B6};
    const Look hot{centre, 0xFFFFFF, 0xD0CDCE, 0x9A7A5A, 0xF0D8B8};
    const Look normal{centre, 0xFFFFFF, 0xD0CDCE, 0x808080, 0xF4F3F3};
    // Pressed always wins. Hot or focused gives the hot look, so a focused Disabled control also
    // gets it.
    const Look &k = s == Pressed ? pressed : ((s == Hot || focus) ? hot : normal);

    fillBox(p, 0, 0, w, h, k.centre);
    // Top and bottom shading bands, then the centre fill.
    gradientRows(p, k.top, k.centre, 2, 1, w - 1, 10);
    gradientRows(p, k.centre, k.bottom, 2, h - 8, w - 1, 6);
    // Re-fills a fixed inset of 18 on the left, 16 on the right, 11 at the top and 8 at the
    // bottom, so the bands show only at the edges.
    fillBox(p, 18, 11, w - 16 - 18, h - 8 - 11, k.centre);

    // Rounded ring matching the 18 x 18 corner ellipses of the window region.
    p.save();
    // Aliased rounded rectangles keep the ring on whole pixels like the rest of the pixel-drawn
    // face.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(toQColor(k.ring));
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), 8, 8);
    p.setPen(toQColor(k.glow));
    p.drawRoundedRect(QRect(1, 1, w - 3, h - 3), 7, 7);
    p.restore();
}

// --- icon ---------------------------------------------------------------------------------

int isButton::iconMargin() const
{
    // Distance from the edge for edge-aligned icons: wider for the styles with rounded or thicker
    // borders.
    switch (m_style) {
    case 5:
    case 7:
        return 5;
    case 9:
    case 10:
        return 7;
    default:
        return 4;
    }
}

QPoint isButton::iconPosition() const
{
    const int w = width(), h = height(), sz = m_iconSize, m = iconMargin();
    // Odd differences give .5; for example w - sz = 15 gives 7.5, and roundHalfEven picks which
    // side the extra pixel goes.
    auto half = [](int v) { return int(roundHalfEven(v / 2.0)); };
    // Alignment 0 centres the icon, 1 left, 2 right, 3 top, 4 bottom; any other value puts it at
    // the top-left corner.
    switch (m_iconAlign) {
    case 0:
        return {half(w - sz), half(h - sz)};
    case 1:
        return {m, half(h - sz)};
    case 2:
        return {w - sz - m, half(h - sz)};
    case 3:
        return {half(w - sz), m};
    case 4:
        return {half(w - sz), h - sz - m};
    default:
        return {0, 0};
    }
}

void isButton::paintIcon(QImage &surface, int s, const Colors &) const
{
    if (m_icon.isNull())
        return;
    QPoint pos = iconPosition();
    const int sz = m_iconSize;
    // Stretched to an sz square with nearest-pixel scaling; ARGB32 keeps the alpha for drawing.
    const QImage icon = m_icon.toImage()
                            .scaled(sz, sz, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    const QColor grey = toQColor(0x808080);
    const QColor mask = toQColor(m_maskColor);

    // The icon as it comes out of the scratch surface: every pixel not in the mask colour.
    QImage scratch(sz, sz, QImage::Format_RGB32);
    if (m_useMaskColor) {
        scratch.fill(mask);
        QPainter sp(&scratch);
        sp.drawImage(0, 0, icon);
    }

    if (s == Pressed) {
        // A pressed icon moves one pixel down and right.
        pos += QPoint(1, 1);
    } else if (s == Hot && m_style == 4) {
        // The hot icon floats over its own grey shadow.
        if (m_useMaskColor) {
            // The mask path paints the shadow straight from scratch's non-mask pixels at the
            // unshifted position.
            for (int x = 0; x < sz; ++x)
                for (int y = 0; y < sz; ++y)
                    if (scratch.pixelColor(x, y) != mask)
                        if (surface.rect().contains(pos.x() + x, pos.y() + y))
                            surface.setPixelColor(pos.x() + x, pos.y() + y, grey);
        } else {
            {
                QPainter p(&surface);
                p.drawImage(pos, icon);
            }
            // Otherwise the icon is drawn first. Every pixel in the (sz+1)-square box at pos that
            // differs from pixel (1,1), taken as the face, then turns grey.
            const QColor background = surface.pixelColor(1, 1);
            for (int x = pos.x(); x <= pos.x() + sz; ++x)
                for (int y = pos.y(); y <= pos.y() + sz; ++y)
                    if (surface.rect().contains(x, y) && surface.pixelColor(x, y) != background)
                        surface.setPixelColor(x, y, grey);
        }
        // The icon itself is then drawn two pixels up and left of its shadow.
        pos -= QPoint(2, 2);
    }

    if (m_useMaskColor) {
        for (int x = 0; x < sz; ++x) {
            for (int y = 0; y < sz; ++y) {
                const QColor col = scratch.pixelColor(x, y);
                // Mask-coloured pixels are skipped, and so are pixels that fall outside the
                // surface when the icon overhangs the control.
                if (col == mask || !surface.rect().contains(pos.x() + x, pos.y() + y))
                    continue;
                surface.setPixelColor(
                    pos.x() + x, pos.y() + y,
                    (isEnabled() && s != Disabled) ? col : toQColor(greyOf(fromQColor(col))));
            }
        }
        return;
    }
    QPainter p(&surface);
    // Without a mask colour the icon keeps its alpha. The grey version is built from the unscaled
    // pixmap and scaled by the draw.
    if (isEnabled() && s != Disabled)
        p.drawImage(QRect(pos, QSize(sz, sz)), icon);
    else
        PaintIconGrayscale(&p, m_icon, pos.x(), pos.y(), sz, sz);
}

bool isButton::PaintIconGrayscale(QPainter *dest, const QPixmap &icon, int x, int y, int height,
                                  int width)
{
    // Returns false and draws nothing for a null or inactive painter or a null icon. The parameter
    // order is height, then width.
    if (!dest || !dest->isActive() || icon.isNull())
        return false;
    dest->drawImage(QRect(x, y, width, height), GreyBitmap(icon.toImage()));
    return true;
}

QImage isButton::GreyBitmap(const QImage &image)
{
    // Converting to ARGB32 lets the alpha of each pixel pass through unchanged; only its RGB goes
    // through greyIconPixel.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < out.width(); ++x) {
        for (int y = 0; y < out.height(); ++y) {
            const QRgb v = out.pixel(x, y);
            const OleColor g = greyIconPixel(rgb(qRed(v), qGreen(v), qBlue(v)));
            out.setPixel(x, y, qRgba(redOf(g), greenOf(g), blueOf(g), qAlpha(v)));
        }
    }
    return out;
}

// --- caption ------------------------------------------------------------------------------

void isButton::paintCaption(QPainter &p, int s, const Colors &c) const
{
    OleColor col;
    // With custom colours, Normal uses FontColor, Disabled the system grey text, and Hot and
    // Pressed the highlight font colour.
    if (m_useCustomColors)
        col = s == Normal ? m_fontColor : (s == Disabled ? c.grayText : m_fontHighlightColor);
    else
        col = s == Disabled ? c.grayText : c.text;
    p.setPen(toQColor(col));
    p.setFont(font());
    // "&x" underlines x; "&&" is one ampersand.
    p.drawText(TextRect(), m_textFormat | Qt::TextSingleLine | Qt::TextShowMnemonic, m_caption);
}
