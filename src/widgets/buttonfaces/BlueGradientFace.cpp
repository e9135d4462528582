/*
 * Paints style 5's face: vertical gradient bands for the body, a dark outline with softened
 * corners and, for the hot look or a framed normal look, a ring of four lines and two side
 * gradients. With custom colours every fixed colour becomes BackColor shifted by a set amount, so
 * the whole face follows the chosen colour. The disabled look returns early with a flat fill, a
 * plain outline and recoloured corners.
 */
#include "widgets/buttonfaces/ButtonFace.h"
#include "widgets/buttonfaces/Primitives.h"

#include <QPainter>

#include <tuple>
#include <utility>

using namespace ColorOps;

namespace buttonfaces {

void paintBlueGradient(QPainter &p, const Face &button)
{
    const int s = button.look;
    const bool focus = button.focus;
    const SystemColors &c = button.colors;
    const int w = button.width, h = button.height;
    const bool custom = button.useCustomColors;
    // With custom colours every fixed colour becomes a shift of BackColor.
    auto col = [&](OleColor fixed, int shift) {
        return custom ? shiftColor(button.backColor, shift) : fixed;
    };
    // Base fill for any pixel the later bands and lines leave uncovered.
    fillBox(p, 0, 0, w, h, custom ? button.backColor : c.face);

    if (s == Disabled) {
        fillBox(p, 0, 0, w, h, col(0xEAF4F5, 8));
        outlineRect(p, 0, 0, w - 1, h - 1, col(0xBAC7C9, -37));
        const OleColor k = col(0xC7D5D8, -24);
        // Three pixels per corner, the corner and its two edge neighbours, so the disabled box
        // also looks rounded; this is the only rounding it gets.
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
        // gradientRows draws n + 1 rows, so adjacent bands overlap by a row or two and the later
        // band wins; for example, the first band covers rows 1 to 5 and the next starts at row 4.
        gradientRows(p, col(0xC1CCD1, -30), col(0xDCE3E4, -4), 2, 1, w - 1, 4);
        gradientRows(p, col(0xDCE3E4, -4), col(0xDBE2E3, -5), 2, 4, w - 1, h - 8);
        gradientRows(p, col(0xDBE2E3, -5), col(0xEEF1F2, 12), 3, h - 4, w - 1, 3);
        // With x2 exclusive these two calls shade single columns, 1 and then 2, stepping colour
        // down the rows.
        gradientRows(p, col(0xCED8DA, -20), col(0xDBE2E3, -5), 1, 3, 2, h - 5);
        gradientRows(p, col(0xCED8DA, -20), col(0xDBE2E3, -5), 2, 4, 3, h - 7);
    } else {
        gradientRows(p, col(0xFBFCFC, 21), col(0xF0F0F0, 14), 1, 1, w - 2, 4);
        gradientRows(p, col(0xF9FAFA, 19), col(0xEAF0F0, 10), 1, 4, w - 2, h - 8);
        gradientRows(p, col(0xE6EBEB, 6), col(0xC5D0D6, -20), 1, h - 4, w - 2, 3);
        // Columns w - 3 and w - 2, shaded the same way on the right side.
        gradientRows(p, col(0xFAFBFB, 20), col(0xDAE2E4, -6), w - 3, 3, w - 2, h - 5);
        gradientRows(p, col(0xF2F4F5, 14), col(0xCDD7DB, -15), w - 2, 3, w - 1, h - 5);
    }

    // Outline, inset one pixel at the corners, with softened corner pixels.
    const OleColor o = custom ? shiftColor(button.backColor, -128) : 0x743C00;
    // The edges stop two pixels from each corner; the loop below fills those gaps.
    drawLine(p, 2, 0, w - 2, 0, o);
    drawLine(p, 2, h - 1, w - 2, h - 1, o);
    drawLine(p, 0, 2, 0, h - 2, o);
    drawLine(p, w - 1, 2, w - 1, h - 2, o);
    const OleColor a1 = col(0x906E48, -90), a2 = col(0xA28B6A, -70), a3 = col(0xCAC7BF, -30);
    // sx and sy point inward from each corner: the corner pixel gets a3, its two edge neighbours
    // a1 and the diagonal pixel a2.
    for (auto [x, y, sx, sy] :
         {std::tuple{0, 0, 1, 1}, {w - 1, 0, -1, 1}, {0, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}}) {
        px(p, x + sx, y, a1);
        px(p, x, y + sy, a1);
        px(p, x + sx, y + sy, a2);
        px(p, x, y, a3);
    }

    const bool hot = s == Hot;
    // Only the normal look gets the focus frame; with custom colours it needs both focus and
    // showFocus, otherwise either focus or displayAsDefault is enough.
    const bool focusFrame =
        s == Normal && (custom ? (focus && button.showFocus) : (focus || button.displayAsDefault));
    if (!hot && !focusFrame)
        return;
    OleColor r1, r2, r3, r4;
    if (custom) {
        // The custom ring derives from one base: HighlightColor when hot, the system highlight for
        // the focus frame, with three lighter shifts.
        const OleColor base = hot ? button.highlightColor : c.highlight;
        r1 = shiftColor(base, 85);
        r2 = shiftColor(base, 69);
        r3 = shiftColor(base, 16);
        r4 = base;
    } else if (hot) {
        r1 = 0xCFF0FF, r2 = 0x89D8FD, r3 = 0x30B3F8, r4 = 0x1097E5;
    } else {
        r1 = 0xFFE7CE, r2 = 0xF6D4BC, r3 = 0xE4AD89, r4 = 0xEE8269;
    }
    // Rows 1 and 2 at the top, h - 3 and h - 2 at the bottom, then columns 1-2 and w-3 to w-2
    // fading from r2 to r3 down the sides.
    drawLine(p, 2, 1, w - 2, 1, r1);
    drawLine(p, 2, 2, w - 2, 2, r2);
    drawLine(p, 2, h - 3, w - 2, h - 3, r3);
    drawLine(p, 2, h - 2, w - 2, h - 2, r4);
    gradientRows(p, r2, r3, 1, 2, 3, h - 5);
    gradientRows(p, r2, r3, w - 3, 2, w - 1, h - 5);
}

} // namespace buttonfaces
