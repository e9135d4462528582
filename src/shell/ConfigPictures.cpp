#include "shell/ConfigPictures.h"

#include "alarms/ListPictures.h"
#include "shell/MenuPictures.h"
#include "widgets/SmallPicture.h"

#include <QPainter>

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
    // The same loudspeaker as the alarm list's sound button.
    return listpictures::soundIcon();
}

} // namespace configpictures
