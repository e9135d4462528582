/*
 * Draws the check box pictures pixel by pixel and keeps them. strip renders all twelve cells of
 * one look side by side into an image, using that look's row of kLooks. It keeps the image in a
 * function-local cache, so each look is drawn at most once. drawCell splits a cell index into
 * value and state and paints the body gradient, the hover ring, the border and any softened
 * corners. drawMark then adds the mark. Every shape is built from whole-pixel rectangles, so it
 * lands exactly on the 13 x 13 grid.
 */
#include "widgets/CheckBoxCells.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace CheckBoxCells {

namespace {

// The shape of a checked mark; a grayed cell gets a square whatever the shape.
enum class Mark
{
    Tick,
    Cross,
    Dot
};

struct LookSpec
{
    QRgb border;  // box outline
    QRgb fillTop; // box body gradient
    QRgb fillBottom;
    QRgb hover; // ring shown in the hover look
    QRgb mark;  // tick, cross or dot
    Mark shape;
    bool rounded; // corners cut by one pixel
};

// Seven colour families, each with a tick and with a cross or dot.
const LookSpec kLooks[LookCount] = {
    {0xFF1C5180, 0xFFDCDCD7, 0xFFFFFFFF, 0xFFF8B330, 0xFF21A121, Mark::Tick, false},
    {0xFF1C5180, 0xFFDCDCD7, 0xFFFFFFFF, 0xFFF8B330, 0xFF21A121, Mark::Cross, false},
    {0xFF7A7A7A, 0xFFE8E8E8, 0xFFFFFFFF, 0xFF6FA8DC, 0xFF1F1F1F, Mark::Tick, false},
    {0xFF3D6FB4, 0xFFD8E6F8, 0xFFFFFFFF, 0xFF8CC0F5, 0xFF1E4E9A, Mark::Tick, true},
    {0xFF3D6FB4, 0xFFD8E6F8, 0xFFFFFFFF, 0xFF8CC0F5, 0xFF1E4E9A, Mark::Dot, true},
    {0xFF4E7A2C, 0xFFE0ECD0, 0xFFFAFFF5, 0xFFB5D88A, 0xFF2F6A12, Mark::Tick, true},
    {0xFF4E7A2C, 0xFFE0ECD0, 0xFFFAFFF5, 0xFFB5D88A, 0xFF2F6A12, Mark::Cross, true},
    {0xFF8A5A2B, 0xFFF3E4D0, 0xFFFFFBF5, 0xFFE8B070, 0xFF8A3B0B, Mark::Tick, false},
    {0xFF8A5A2B, 0xFFF3E4D0, 0xFFFFFBF5, 0xFFE8B070, 0xFF8A3B0B, Mark::Dot, false},
    {0xFF6B3F8F, 0xFFEADCF3, 0xFFFFFAFF, 0xFFC59AE0, 0xFF5A1F86, Mark::Tick, true},
    {0xFF6B3F8F, 0xFFEADCF3, 0xFFFFFAFF, 0xFFC59AE0, 0xFF5A1F86, Mark::Cross, true},
    {0xFF9A2A2A, 0xFFF5DCDC, 0xFFFFF8F8, 0xFFF08080, 0xFFB01818, Mark::Tick, false},
    {0xFF2F2F2F, 0xFF3C3C3C, 0xFF5A5A5A, 0xFF8FB8FF, 0xFFFFFFFF, Mark::Tick, false},
    {0xFF2F2F2F, 0xFF3C3C3C, 0xFF5A5A5A, 0xFF8FB8FF, 0xFFFFFFFF, Mark::Dot, true},
};

// Linear mix per channel, rounded by adding 0.5 and truncating; alpha is dropped. Example: red 100
// to 200 at t 0.35 gives 135.5, then 135.
QColor blend(QRgb a, QRgb b, double t)
{
    return QColor(int(qRed(a) + (qRed(b) - qRed(a)) * t + 0.5),
                  int(qGreen(a) + (qGreen(b) - qGreen(a)) * t + 0.5),
                  int(qBlue(a) + (qBlue(b) - qBlue(a)) * t + 0.5));
}

// Value 0 draws nothing. Every mark lies in rows 3 to 9 and columns x0 + 3 to x0 + 9.
void drawMark(QPainter &p, int x0, const LookSpec &l, int value, QColor color)
{
    p.setPen(Qt::NoPen);
    if (value == 2) {
        // Grayed: a filled square in the middle, whatever the look's mark.
        p.fillRect(x0 + 3, 3, 7, 7, color);
        return;
    }
    if (value != 1)
        return;
    switch (l.shape) {
    case Mark::Tick:
        // A 3-pixel-thick tick, column by column.
        for (int i = 0; i < 7; ++i) {
            const int x = x0 + 3 + i;
            const int y = i < 3 ? 5 + i : 7 - (i - 2);
            p.fillRect(x, y, 1, 3, color);
        }
        break;
    case Mark::Cross:
        // Two diagonals, (3,3) to (9,9) and (3,9) to (9,3), each thickened by a pixel to its
        // right. i < 6 keeps the extra pixels inside column 9.
        for (int i = 0; i < 7; ++i) {
            p.fillRect(x0 + 3 + i, 3 + i, 1, 1, color);
            p.fillRect(x0 + 3 + i, 9 - i, 1, 1, color);
            if (i < 6) {
                p.fillRect(x0 + 4 + i, 3 + i, 1, 1, color);
                p.fillRect(x0 + 4 + i, 8 - i, 1, 1, color);
            }
        }
        break;
    case Mark::Dot:
        // Two overlapping rectangles make a 7 x 7 square without its four corner pixels.
        p.fillRect(x0 + 4, 3, 5, 7, color);
        p.fillRect(x0 + 3, 4, 7, 5, color);
        break;
    }
}

void drawCell(QPainter &p, int index, const LookSpec &l)
{
    // Example: index 6 is value 1 (checked) in state 2 (pressed), at x 78 of the strip.
    const int x0 = index * CellSize;
    const int value = index / 4, state = index % 4;
    const bool disabled = state == 3;
    const QRgb border = disabled ? 0xFFC4C4BE : l.border;

    // Body: a vertical gradient, darkened while pressed, flat while disabled.
    for (int y = 1; y < CellSize - 1; ++y) {
        QColor c = blend(l.fillTop, l.fillBottom, (y - 1) / double(CellSize - 3));
        if (state == 2)
            c = c.darker(118);
        // Disabled overrides the gradient with one flat colour.
        if (disabled)
            c = QColor(0xF4, 0xF4, 0xF4);
        p.fillRect(x0 + 1, y, CellSize - 2, 1, c);
    }
    if (state == 1) {
        // Hover: a two-pixel ring inside the outline.
        const QColor ring(l.hover);
        // The ring is 2 pixels wide inside rows and columns 1 to 11. It is painted before the
        // border so the border frames it.
        p.fillRect(x0 + 1, 1, 11, 2, ring);
        p.fillRect(x0 + 1, 10, 11, 2, ring);
        p.fillRect(x0 + 1, 1, 2, 11, ring);
        p.fillRect(x0 + 10, 1, 2, 11, ring);
    }
    // The border comes last among the fills so it owns the outermost rows and columns.
    p.fillRect(x0, 0, CellSize, 1, QColor(border));
    p.fillRect(x0, CellSize - 1, CellSize, 1, QColor(border));
    p.fillRect(x0, 0, 1, CellSize, QColor(border));
    p.fillRect(x0 + CellSize - 1, 0, 1, CellSize, QColor(border));
    if (l.rounded) {
        // A rounded look softens its four corner pixels to the border mixed 60% towards white.
        const QColor corner = blend(border, 0xFFFFFFFF, 0.6);
        p.fillRect(x0, 0, 1, 1, corner);
        p.fillRect(x0 + 12, 0, 1, 1, corner);
        p.fillRect(x0, 12, 1, 1, corner);
        p.fillRect(x0 + 12, 12, 1, 1, corner);
    }
    // A grayed mark is the look's mark colour 35% towards white; a disabled cell uses one fixed
    // colour for every look.
    const QColor mark = disabled     ? QColor(0xA8, 0xA8, 0xA0)
                        : value == 2 ? blend(l.mark, 0xFFFFFFFF, 0.35)
                                     : QColor(l.mark);
    drawMark(p, x0, l, value, mark);
}

} // namespace

QPixmap strip(int look)
{
    // An out-of-range look gives a null pixmap, and cell then gives null too.
    if (look < 0 || look >= LookCount)
        return {};
    // Images, not pixmaps, so nothing graphical outlives the application object.
    static QHash<int, QImage> cache;
    // A hit converts the stored image into a new pixmap on every call.
    auto it = cache.constFind(look);
    if (it != cache.constEnd())
        return QPixmap::fromImage(*it);
    QImage img(CellSize * CellCount, CellSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter ends at the closing brace, before the image is cached and converted, so both
        // see every cell.
        QPainter p(&img);
        for (int i = 0; i < CellCount; ++i)
            drawCell(p, i, kLooks[look]);
    }
    cache.insert(look, img);
    return QPixmap::fromImage(img);
}

QPixmap cell(const QPixmap &strip, int index)
{
    // A null strip or an index outside 0 to 11 gives a null pixmap; cell 11 starts at x 143.
    if (strip.isNull() || index < 0 || index >= CellCount)
        return {};
    return strip.copy(index * CellSize, 0, CellSize, CellSize);
}

} // namespace CheckBoxCells
