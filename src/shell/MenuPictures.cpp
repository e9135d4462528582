#include "shell/MenuPictures.h"

#include "widgets/SmallPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

#include <functional>
#include <map>

namespace menupictures {

namespace {

const QColor kInk(0x22, 0x2A, 0x3A);
const QColor kBlue(0x2A, 0x5C, 0xB8);
const QColor kPaleBlue(0xA9, 0xC8, 0xF0);
const QColor kGold(0xE8, 0xB0, 0x2A);
const QColor kRed(0xCC, 0x33, 0x22);
const QColor kGreen(0x3A, 0x9A, 0x3A);
const QColor kWhite(0xFF, 0xFF, 0xFF);

QPen pen(const QColor &c, double width = 1.0)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Four arrows from the centre, for moving the clock.
void moveCross(QPainter &p, const QColor &fill)
{
    QPainterPath path;
    const QPointF c(8, 8);
    for (int i = 0; i < 4; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(90 * i);
        QPolygonF arrow(
            {{-1.2, 0}, {-1.2, -4.5}, {-3.2, -4.5}, {0, -7.5}, {3.2, -4.5}, {1.2, -4.5}, {1.2, 0}});
        path.addPolygon(t.map(arrow));
    }
    path.setFillRule(Qt::WindingFill);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(fill);
    p.drawPath(path.simplified());
}

void drawTotop(QPainter &p)
{
    // A window held above another, with the pin that keeps it there.
    p.setPen(pen(QColor(0x80, 0x80, 0x80)));
    p.setBrush(QColor(0xE4, 0xE4, 0xE4));
    p.drawRect(QRectF(6.5, 6.5, 8, 7));
    p.setPen(pen(kInk));
    p.setBrush(kWhite);
    p.drawRect(QRectF(1.5, 3.5, 9, 8));
    p.fillRect(QRectF(2, 4, 8, 2), kBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(12.5, 3.5), 2.3, 2.3);
    p.setPen(pen(kInk));
    p.drawLine(QPointF(11.2, 5.2), QPointF(9.5, 7.5));
}

void drawGear(QPainter &p, const QColor &body)
{
    QPainterPath gear;
    const QPointF c(8, 8);
    const int teeth = 8;
    QPolygonF outline;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i / double(teeth * 4)) * 2 * M_PI;
        const double r = (i % 4 == 1 || i % 4 == 2) ? 7.0 : 5.3;
        outline << c + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(c, 2.2, 2.2);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(body);
    p.drawPath(gear);
}

void drawSet(QPainter &p)
{
    drawGear(p, QColor(0x9A, 0xA8, 0xBC));
}

void drawExit(QPainter &p)
{
    // The power symbol: an open ring and its stroke.
    p.setPen(pen(kRed, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 3, 11, 11), 125 * 16, -250 * 16);
    p.drawLine(QPointF(8, 1.8), QPointF(8, 8));
}

void drawCanmove(QPainter &p)
{
    moveCross(p, QColor(0xC8, 0xC8, 0xC8));
}

void drawCanmovea(QPainter &p)
{
    moveCross(p, kPaleBlue);
}

void drawAbb(QPainter &p)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
    p.drawRect(QRectF(7, 6.8, 2, 5.4));
    p.drawRect(QRectF(6, 11.2, 4, 1.2));
}

void drawSets(QPainter &p)
{
    // Three sliders, each with its knob at another place.
    const double knobs[] = {5, 11, 7.5};
    for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + 4.5 * i;
        p.setPen(pen(kInk, 1.2));
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.setPen(pen(kInk, 0.8));
        p.setBrush(i == 1 ? kGold : kPaleBlue);
        p.drawRect(QRectF(knobs[i] - 1.5, y - 2, 3, 4));
    }
}

void drawCclr(QPainter &p)
{
    // A painter's palette with four paints.
    QPainterPath board;
    board.addEllipse(QRectF(1, 2, 14, 12));
    QPainterPath hole;
    hole.addEllipse(QPointF(10.5, 10.5), 1.6, 1.6);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(QColor(0xE8, 0xD2, 0xA8));
    p.drawPath(board.subtracted(hole));
    p.setPen(Qt::NoPen);
    const std::pair<QPointF, QColor> paints[] = {
        {{4.5, 6.5}, kRed}, {{8, 4.5}, kGold}, {{11.5, 6}, kBlue}, {{5, 10.5}, kGreen}};
    for (const auto &[at, colour] : paints) {
        p.setBrush(colour);
        p.drawEllipse(at, 1.7, 1.7);
    }
}

void drawCbkpic(QPainter &p)
{
    // A framed landscape: sky, sun and a hill.
    p.setPen(pen(kInk));
    p.setBrush(QColor(0xCF, 0xE4, 0xFA));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(11, 5.8), 1.8, 1.8);
    QPainterPath hill;
    hill.moveTo(2, 13);
    hill.lineTo(6, 7.5);
    hill.lineTo(9, 10.5);
    hill.lineTo(10.5, 9);
    hill.lineTo(14, 13);
    hill.closeSubpath();
    p.setBrush(kGreen);
    p.drawPath(hill);
}

void drawBrowse(QPainter &p)
{
    // An open folder.
    p.setPen(pen(QColor(0x8A, 0x64, 0x10), 0.8));
    p.setBrush(QColor(0xF0, 0xC8, 0x50));
    p.drawPolygon(
        QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(0xFA, 0xDE, 0x80));
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void drawBell(QPainter &p, const QColor &body)
{
    QPainterPath bell;
    bell.moveTo(3, 12);
    bell.cubicTo(4.5, 10.5, 4, 7, 4.5, 5.5);
    bell.cubicTo(5.2, 3, 10.8, 3, 11.5, 5.5);
    bell.cubicTo(12, 7, 11.5, 10.5, 13, 12);
    bell.closeSubpath();
    p.setPen(pen(kInk, 0.8));
    p.setBrush(body);
    p.drawPath(bell);
    p.drawEllipse(QPointF(8, 2.6), 1, 1);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 13.2), 1.4, 1.2);
}

void drawMAlarm(QPainter &p)
{
    drawBell(p, kGold);
}

void drawHelp(QPainter &p)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(pen(kWhite, 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(5.6, 6);
    mark.cubicTo(5.6, 3, 10.4, 3, 10.4, 5.8);
    mark.cubicTo(10.4, 7.6, 8, 7.8, 8, 9.6);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(8, 12.2), 1.1, 1.1);
}

void drawReminders(QPainter &p)
{
    // An alarm clock: two bells over a round face.
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kRed);
    p.drawChord(QRectF(0.8, 0.8, 6, 6), 30 * 16, 180 * 16);
    p.drawChord(QRectF(9.2, 0.8, 6, 6), -30 * 16, 180 * 16);
    p.setPen(pen(kInk, 1.2));
    p.drawLine(QPointF(4.5, 13), QPointF(3, 15));
    p.drawLine(QPointF(11.5, 13), QPointF(13, 15));
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kWhite);
    p.drawEllipse(QRectF(2.5, 3, 11, 11));
    p.setPen(pen(kInk, 1.1));
    p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 8.5));
}

using Painter = std::function<void(QPainter &)>;

const std::map<QString, Painter> &painters()
{
    static const std::map<QString, Painter> table = {
        {QStringLiteral("#totop"), drawTotop},
        {QStringLiteral("#set"), drawSet},
        {QStringLiteral("#exit"), drawExit},
        {QStringLiteral("#canmove"), drawCanmove},
        {QStringLiteral("#abb"), drawAbb},
        {QStringLiteral("#sets"), drawSets},
        {QStringLiteral("#cclr"), drawCclr},
        {QStringLiteral("#cbkpic"), drawCbkpic},
        {QStringLiteral("#flist:0"), drawBrowse},
        {QStringLiteral("#m_alarm"), drawMAlarm},
        {QStringLiteral("#canmovea"), drawCanmovea},
        {QStringLiteral("#hhhhh"), drawHelp},
        {QStringLiteral("#erererwer"), drawReminders},
    };
    return table;
}

} // namespace

QStringList keys()
{
    QStringList list;
    for (const auto &entry : painters())
        list.append(entry.first);
    return list;
}

QPixmap picture(const QString &key)
{
    const auto found = painters().find(key);
    if (found == painters().end())
        return {};
    return drawSmallPicture(found->second);
}

QString keyOf(const QString &itemName)
{
    // Items of a control array, name(index), are keyed name:index.
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(itemName);
    if (m.hasMatch())
        return QLatin1Char('#') + m.captured(1) + QLatin1Char(':') + m.captured(2);
    return QLatin1Char('#') + itemName;
}

} // namespace menupictures
