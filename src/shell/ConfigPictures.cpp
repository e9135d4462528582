#include "shell/ConfigPictures.h"

#include "shell/MenuPictures.h"
#include "widgets/SmallPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace configpictures {

QPixmap picture()
{
    // The same framed landscape as the menu's background-picture item.
    return menupictures::picture(QStringLiteral("#cbkpic"));
}

QPixmap sound()
{
    return drawSmallPicture([](QPainter &p) {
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
    });
}

QPixmap speaker()
{
    return drawSmallPicture([](QPainter &p) {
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
    });
}

} // namespace configpictures
