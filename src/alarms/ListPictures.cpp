/*
 * Each public function hands drawSmallPicture a lambda that paints one symbol with QPainter in
 * coordinates from 0 to 16. The plus and the cross share rimmedStroke, while the arrow, the
 * speaker and the bell set their own pens and brushes before drawing.
 */
#include "alarms/ListPictures.h"

#include "widgets/SmallPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace listpictures {

namespace {

// A thick stroke with a darker rim, so the symbol reads on the light and the pressed faces.
void rimmedStroke(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &rim)
{
    // The rim is stroked first and wider, so the 2.4 fill covers its middle and leaves (4.2 - 2.4)
    // / 2 = 0.9 of rim showing on each side of the line.
    p.strokePath(path, QPen(rim, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(fill, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

QPixmap addIcon()
{
    return drawSmallPicture([](QPainter &p) {
        QPainterPath plus;
        // Two separate subpaths begun with moveTo, so the bars cross at (8, 8) and no line joins
        // the end of one to the start of the other.
        plus.moveTo(8, 3);
        plus.lineTo(8, 13);
        plus.moveTo(3, 8);
        plus.lineTo(13, 8);
        rimmedStroke(p, plus, QColor(0x3C, 0xB0, 0x3C), QColor(0x1E, 0x64, 0x1E));
    });
}

QPixmap deleteIcon()
{
    return drawSmallPicture([](QPainter &p) {
        QPainterPath cross;
        cross.moveTo(4, 4);
        cross.lineTo(12, 12);
        cross.moveTo(12, 4);
        cross.lineTo(4, 12);
        rimmedStroke(p, cross, QColor(0xE0, 0x40, 0x30), QColor(0x8A, 0x1C, 0x12));
    });
}

QPixmap refreshIcon()
{
    return drawSmallPicture([](QPainter &p) {
        const QColor blue(0x2E, 0x74, 0xC8);
        QPainterPath arc;
        // The arc starts at 90 degrees, the top point (8, 3), and turns 270 degrees
        // counter-clockwise to the right-hand point (13, 8), which leaves the top-right quarter
        // open.
        arc.arcMoveTo(QRectF(3, 3, 10, 10), 90);
        arc.arcTo(QRectF(3, 3, 10, 10), 90, 270);
        p.strokePath(arc, QPen(blue, 2, Qt::SolidLine, Qt::RoundCap));
        // The arrow head at the open end, pointing along the turn.
        QPainterPath head;
        // The head's tip is at (11.5, 3) and its base spans y 0.5 to 5.5, so it is centred on the
        // arc's starting point at y 3.
        head.moveTo(7, 0.5);
        head.lineTo(11.5, 3);
        head.lineTo(7, 5.5);
        head.closeSubpath();
        p.fillPath(head, blue);
    });
}

QPixmap soundIcon()
{
    return drawSmallPicture([](QPainter &p) {
        QPainterPath speaker;
        speaker.moveTo(1.5, 6);
        speaker.lineTo(4.5, 6);
        speaker.lineTo(8.5, 2.5);
        speaker.lineTo(8.5, 13.5);
        speaker.lineTo(4.5, 10);
        speaker.lineTo(1.5, 10);
        speaker.closeSubpath();
        p.setPen(QPen(QColor(0x3A, 0x3A, 0x48), 1));
        p.setBrush(QColor(0x70, 0x78, 0x90));
        p.drawPath(speaker);
        p.setPen(QPen(QColor(0x2E, 0x74, 0xC8), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree: each wave runs from -50 to +50 degrees, the side
        // facing right, and the second, larger rectangle gives the outer wave.
        p.drawArc(QRectF(6.5, 5, 5, 6), -50 * 16, 100 * 16);
        p.drawArc(QRectF(6, 2.5, 9, 11), -50 * 16, 100 * 16);
    });
}

QPixmap rowIcon()
{
    return drawSmallPicture([](QPainter &p) {
        const QColor rim(0x8A, 0x5A, 0x10);
        QPainterPath bell;
        bell.moveTo(2.5, 12.5);
        bell.cubicTo(4.5, 11, 4, 9, 4.2, 6.5);
        bell.cubicTo(4.5, 3, 11.5, 3, 11.8, 6.5);
        bell.cubicTo(12, 9, 11.5, 11, 13.5, 12.5);
        // Closing the path draws the bell's mouth as a straight line from (13.5, 12.5) back to
        // (2.5, 12.5).
        bell.closeSubpath();
        p.setPen(QPen(rim, 1));
        p.setBrush(QColor(0xF2, 0xB8, 0x30));
        p.drawPath(bell);
        // Clapper and the loop on top.
        p.setBrush(rim);
        p.drawEllipse(QPointF(8, 13.6), 1.6, 1.4);
        p.setBrush(Qt::NoBrush);
        // With no brush only the loop's outline is drawn, in the rim pen set above.
        p.drawEllipse(QPointF(8, 2.6), 1.3, 1.1);
    });
}

} // namespace listpictures
