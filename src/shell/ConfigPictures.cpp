#include "shell/ConfigPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace configpictures {

namespace {
QPixmap blank()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap picture()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5A, 0x4A, 0x3A), 1));
    p.setBrush(QColor(0xBF, 0xDF, 0xF7));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xC5, 0x2A));
    p.drawEllipse(QPointF(10.5, 6), 1.6, 1.6);
    QPainterPath hills;
    hills.moveTo(2, 13);
    hills.lineTo(6, 7.5);
    hills.lineTo(9, 11);
    hills.lineTo(11, 9);
    hills.lineTo(14, 13);
    hills.closeSubpath();
    p.setBrush(QColor(0x4C, 0x9A, 0x3B));
    p.drawPath(hills);
    return pixmap;
}

QPixmap sound()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x2B, 0x4C, 0x8C);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 12), QPointF(6.5, 3));
    p.drawLine(QPointF(12.5, 10.5), QPointF(12.5, 1.8));
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 3), QPointF(12.5, 1.8));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(4.6, 12.3), 2.3, 1.8);
    p.drawEllipse(QPointF(10.6, 10.8), 2.3, 1.8);
    return pixmap;
}

QPixmap speaker()
{
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x33, 0x3D, 0x4D);
    QPainterPath cone;
    cone.moveTo(1.5, 6);
    cone.lineTo(4.5, 6);
    cone.lineTo(8.5, 2.5);
    cone.lineTo(8.5, 13.5);
    cone.lineTo(4.5, 10);
    cone.lineTo(1.5, 10);
    cone.closeSubpath();
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0x9A, 0xA8, 0xBC));
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(7, 2.5, 8, 11), -55 * 16, 110 * 16);
    return pixmap;
}

} // namespace configpictures
