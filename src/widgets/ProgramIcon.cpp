#include "widgets/ProgramIcon.h"

#include <QPainter>
#include <QtMath>

namespace ProgramIcon {

QPixmap pixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 16-unit grid, so the 16 x 16 icon lands its lines on whole pixels.
    p.scale(size / 16.0, size / 16.0);

    const QColor rim(0x1F, 0x4E, 0x9A);
    p.setPen(QPen(rim, 1.2));
    p.setBrush(QColor(0x6F, 0xA8, 0xE8));
    p.drawEllipse(QRectF(0.8, 0.8, 14.4, 14.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFD, 0xF5));
    p.drawEllipse(QRectF(2.6, 2.6, 10.8, 10.8));

    // Four hour marks, then the hands at ten past ten.
    const QPointF centre(8, 8);
    p.setPen(QPen(rim, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        p.drawLine(centre + QPointF(4.2 * std::sin(a), -4.2 * std::cos(a)),
                   centre + QPointF(5.0 * std::sin(a), -5.0 * std::cos(a)));
    }
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(-2.6, -1.5));
    p.drawLine(centre, centre + QPointF(2.9, -2.9));
    p.setPen(QPen(QColor(0xD0, 0x30, 0x20), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, 3.4));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(centre, 0.9, 0.9);
    return pm;
}

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(size));
    return icon;
}

} // namespace ProgramIcon
