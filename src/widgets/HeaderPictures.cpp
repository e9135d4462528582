/*
 * Draws the two header symbols each time they are asked for: each starts from a fresh 16 x 16
 * framed square and strokes its mark over it with the same rounded 2-pixel pen.
 */
#include "widgets/HeaderPictures.h"

#include <QPainter>

namespace HeaderPictures {

namespace {

// The rounded, light square both symbols are drawn in.
QPixmap framedSquare()
{
    QPixmap pixmap(16, 16);
    // The ground is the header blue that HeaderPictures.h gives as 0x00DCC1AD, written here in
    // red, green, blue order.
    pixmap.fill(QColor(0xAD, 0xC1, 0xDC));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4A, 0x5E, 0x7C), 1));
    p.setBrush(QColor(0xE8, 0xEF, 0xF8));
    // Half-pixel offsets put the 1-pixel border on pixel centres, so it stays sharp.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    return pixmap;
}

QPen symbolPen()
{
    return QPen(QColor(0x2B, 0x3A, 0x55), 2, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

QPixmap closeSymbol()
{
    QPixmap pixmap = framedSquare();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(symbolPen());
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return pixmap;
}

QPixmap minimiseSymbol()
{
    QPixmap pixmap = framedSquare();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(symbolPen());
    p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
    return pixmap;
}

} // namespace HeaderPictures
