/*
 * Paints the alert window's alarm clock into a transparent, antialiased 32 x 32 pixmap: two brass
 * chords for the bells, two round-capped legs, a filled case with a pale dial, then two hands and
 * a hub. The shapes are drawn back to front, so each later one covers the earlier.
 */
#include "alarms/AlertPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace alertpictures {

QPixmap alarmClock()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x7A, 0x2E, 0x12);
    const QColor brass(0xE8, 0x9A, 0x2C);

    // Bells and legs.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(brass);
    // Qt measures these angles in sixteenths of a degree: each bell is a half circle, its start
    // turned 30 degrees the opposite way from the other's.
    p.drawChord(QRectF(2, 2, 11, 11), 30 * 16, 180 * 16);
    p.drawChord(QRectF(19, 2, 11, 11), -30 * 16, 180 * 16);
    p.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 26), QPointF(6, 30));
    p.drawLine(QPointF(23, 26), QPointF(26, 30));

    // Case and dial.
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xD9, 0x53, 0x2B));
    p.drawEllipse(QRectF(4, 5, 24, 24));
    p.setBrush(QColor(0xFF, 0xFB, 0xF0));
    p.drawEllipse(QRectF(7.5, 8.5, 17, 17));

    // Hands at ten past ten, and the hub.
    const QPointF centre(16, 17);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, QPointF(12, 13.5));
    p.drawLine(centre, QPointF(21, 12.5));
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(centre, 1.3, 1.3);
    return pixmap;
}

} // namespace alertpictures
