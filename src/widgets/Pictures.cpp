/*
 * Draws the program's small pictures on demand, each into a new pixmap, and finds them by name.
 * Most pictures are lambdas run by drawn(), which scales a 16-unit drawing space to the pixmap's
 * size; helpers give the rimmed strokes, move cross, gear and alarm clock. table() maps each name
 * to its drawing function, so picture() draws anew on every call and names() lists the keys in the
 * map's order.
 */
#include "widgets/Pictures.h"
#include "widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>
#include <map>

namespace pictures {

namespace {

// Colours shared by several pictures; a drawing with a colour of its own defines it locally.
const QColor kInk(0x22, 0x2A, 0x3A);
const QColor kBlue(0x2A, 0x5C, 0xB8);
const QColor kPaleBlue(0xA9, 0xC8, 0xF0);
const QColor kGold(0xE8, 0xB0, 0x2A);
const QColor kRed(0xCC, 0x33, 0x22);
const QColor kGreen(0x3A, 0x9A, 0x3A);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// `size` x `size` on a transparent ground, drawn antialiased by `draw` in a 16 x 16 space.
QPixmap drawn(const std::function<void(QPainter &)> &draw, int size = 16)
{
    QPixmap pixmap(size, size);
    // A transparent fill lets the control's own background show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale is size / 16: at the default 16 it is 1, and at 32 each unit becomes 2 pixels.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pixmap;
}

QPen pen(const QColor &c, double width = 1.0)
{
    // Round caps and joins keep short strokes and polygon corners soft at this small size.
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A thick stroke with a darker rim, so the symbol reads on the light and the pressed faces.
void rimmedStroke(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &rim)
{
    // The 4.2-wide rim goes down first and the 2.4-wide fill over it, leaving 0.9 units of rim on
    // each side.
    p.strokePath(path, QPen(rim, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(fill, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Four arrows from the centre, for moving the clock.
void moveCross(QPainter &p, const QColor &fill)
{
    QPainterPath path;
    const QPointF c(8, 8);
    // Each pass rotates the same upward arrow by 90 degrees about (8, 8): its tip lands 7.5 up, at
    // y = 0.5, and its shaft starts at the centre, so the four shafts overlap there.
    for (int i = 0; i < 4; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(90 * i);
        QPolygonF arrow(
            {{-1.2, 0}, {-1.2, -4.5}, {-3.2, -4.5}, {0, -7.5}, {3.2, -4.5}, {1.2, -4.5}, {1.2, 0}});
        path.addPolygon(t.map(arrow));
    }
    // Winding fill plus simplified() merges the four overlapping arrows into one outline, so the
    // pen draws no seams inside the cross.
    path.setFillRule(Qt::WindingFill);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(fill);
    p.drawPath(path.simplified());
}

void drawGear(QPainter &p, const QColor &body)
{
    QPainterPath gear;
    const QPointF c(8, 8);
    const int teeth = 8;
    QPolygonF outline;
    // Thirty-two outline points, four per tooth: in each group the second and third lie on radius
    // 7, the tooth's top, and the first and fourth on 5.3, so eight teeth come one every 45
    // degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i / double(teeth * 4)) * 2 * M_PI;
        const double r = (i % 4 == 1 || i % 4 == 2) ? 7.0 : 5.3;
        // Sine for x and minus cosine for y start at the top and go clockwise on screen.
        outline << c + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(c, 2.2, 2.2);
    // Odd-even fill makes the 2.2 hub circle a hole through the body.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(body);
    p.drawPath(gear);
}

// The alert's alarm clock, drawn in a 32 x 32 space.
void drawAlarmClock(QPainter &p)
{
    // Halving lets the 32-unit drawing fit drawn()'s 16-unit space; for alarmClock32 drawn() has
    // already doubled, so the drawing lands one unit to one pixel.
    p.scale(0.5, 0.5);
    const QColor outline(0x7A, 0x2E, 0x12);
    const QColor brass(0xE8, 0x9A, 0x2C);

    // Bells and legs.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(brass);
    // Chord angles are in sixteenths of a degree, so 30 * 16 is 30 degrees, counted
    // counter-clockwise from three o'clock.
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
}

// The rounded, light square both symbols are drawn in.
QPixmap framedSquare()
{
    QPixmap pixmap(16, 16);
    // The ground is theme::border, the colour addHeaderPicture sets behind header pictures, so the
    // square shows no seam inside its picture box.
    pixmap.fill(ColorOps::toQColor(theme::border));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4A, 0x5E, 0x7C), 1));
    p.setBrush(QColor(0xE8, 0xEF, 0xF8));
    // The 1.5 offsets centre the 1-pixel pen on a pixel row, which keeps the rounded border crisp.
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    return pixmap;
}

QPen symbolPen()
{
    return QPen(QColor(0x2B, 0x3A, 0x55), 2, Qt::SolidLine, Qt::RoundCap);
}

} // namespace

QPixmap add()
{
    return drawn([](QPainter &p) {
        QPainterPath plus;
        // Two separate subpaths, so the bars cross without a joint and each gets its own round
        // caps.
        plus.moveTo(8, 3);
        plus.lineTo(8, 13);
        plus.moveTo(3, 8);
        plus.lineTo(13, 8);
        rimmedStroke(p, plus, QColor(0x3C, 0xB0, 0x3C), QColor(0x1E, 0x64, 0x1E));
    });
}

QPixmap remove()
{
    return drawn([](QPainter &p) {
        QPainterPath cross;
        cross.moveTo(4, 4);
        cross.lineTo(12, 12);
        cross.moveTo(12, 4);
        cross.lineTo(4, 12);
        rimmedStroke(p, cross, QColor(0xE0, 0x40, 0x30), QColor(0x8A, 0x1C, 0x12));
    });
}

QPixmap refresh()
{
    return drawn([](QPainter &p) {
        const QColor blue(0x2E, 0x74, 0xC8);
        QPainterPath arc;
        arc.arcMoveTo(QRectF(3, 3, 10, 10), 90);
        // The arc starts at the top of its 10 x 10 square and turns 270 degrees counter-clockwise,
        // leaving the upper-right quarter open.
        arc.arcTo(QRectF(3, 3, 10, 10), 90, 270);
        p.strokePath(arc, QPen(blue, 2, Qt::SolidLine, Qt::RoundCap));
        // The arrow head at the open end, pointing along the turn.
        QPainterPath head;
        // The head lies across the arc's start at (8, 3), its tip at x = 11.5 pointing into the
        // open quarter.
        head.moveTo(7, 0.5);
        head.lineTo(11.5, 3);
        head.lineTo(7, 5.5);
        head.closeSubpath();
        p.fillPath(head, blue);
    });
}

QPixmap loudspeaker()
{
    return drawn([](QPainter &p) {
        QPainterPath speaker;
        // A box from x 1.5 to 4.5 widening into a cone that runs from y 2.5 to 13.5 at x 8.5.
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
        // Two arcs of 100 degrees centred on three o'clock, a small and a wide one, spread out to
        // the right of the cone.
        p.drawArc(QRectF(6.5, 5, 5, 6), -50 * 16, 100 * 16);
        p.drawArc(QRectF(6, 2.5, 9, 11), -50 * 16, 100 * 16);
    });
}

QPixmap bell()
{
    return drawn([](QPainter &p) {
        const QColor rim(0x8A, 0x5A, 0x10);
        QPainterPath bell;
        bell.moveTo(2.5, 12.5);
        bell.cubicTo(4.5, 11, 4, 9, 4.2, 6.5);
        bell.cubicTo(4.5, 3, 11.5, 3, 11.8, 6.5);
        bell.cubicTo(12, 9, 11.5, 11, 13.5, 12.5);
        bell.closeSubpath();
        // The rim pen stays set for the clapper and the loop, which reuse it as their outline.
        p.setPen(QPen(rim, 1));
        p.setBrush(QColor(0xF2, 0xB8, 0x30));
        p.drawPath(bell);
        // Clapper and the loop on top.
        p.setBrush(rim);
        p.drawEllipse(QPointF(8, 13.6), 1.6, 1.4);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 2.6), 1.3, 1.1);
    });
}

QPixmap note()
{
    return drawn([](QPainter &p) {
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

QPixmap landscape()
{
    return drawn([](QPainter &p) {
        // A framed landscape: sky, sun and a hill.
        p.setPen(pen(kInk));
        p.setBrush(QColor(0xCF, 0xE4, 0xFA));
        // Frame first, then sun and hill over it with no pen, so they have no outline of their
        // own.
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
    });
}

QPixmap folder()
{
    return drawn([](QPainter &p) {
        // An open folder.
        p.setPen(pen(QColor(0x8A, 0x64, 0x10), 0.8));
        p.setBrush(QColor(0xF0, 0xC8, 0x50));
        // The back of the folder with its tab, then the lighter front flap over it, slanted to
        // look open.
        p.drawPolygon(
            QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
        p.setBrush(QColor(0xFA, 0xDE, 0x80));
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    });
}

QPixmap gear()
{
    return drawn([](QPainter &p) { drawGear(p, QColor(0x9A, 0xA8, 0xBC)); });
}

QPixmap sliders()
{
    return drawn([](QPainter &p) {
        // Three sliders, each with its knob at another place.
        const double knobs[] = {5, 11, 7.5};
        for (int i = 0; i < 3; ++i) {
            // Rails at y = 3.5, 8 and 12.5; each knob is a 3 x 4 box centred on its rail at
            // knobs[i].
            const double y = 3.5 + 4.5 * i;
            p.setPen(pen(kInk, 1.2));
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
            p.setPen(pen(kInk, 0.8));
            p.setBrush(i == 1 ? kGold : kPaleBlue);
            p.drawRect(QRectF(knobs[i] - 1.5, y - 2, 3, 4));
        }
    });
}

QPixmap palette()
{
    return drawn([](QPainter &p) {
        // A painter's palette with four paints.
        QPainterPath board;
        board.addEllipse(QRectF(1, 2, 14, 12));
        QPainterPath hole;
        hole.addEllipse(QPointF(10.5, 10.5), 1.6, 1.6);
        p.setPen(pen(kInk, 0.8));
        p.setBrush(QColor(0xE8, 0xD2, 0xA8));
        // Subtracting the hole cuts a real opening, so the ground shows through it.
        p.drawPath(board.subtracted(hole));
        p.setPen(Qt::NoPen);
        const std::pair<QPointF, QColor> paints[] = {
            {{4.5, 6.5}, kRed}, {{8, 4.5}, kGold}, {{11.5, 6}, kBlue}, {{5, 10.5}, kGreen}};
        for (const auto &[at, color] : paints) {
            p.setBrush(color);
            p.drawEllipse(at, 1.7, 1.7);
        }
    });
}

QPixmap windowOnTop()
{
    return drawn([](QPainter &p) {
        // A window held above another, with the pin that keeps it there.
        p.setPen(pen(QColor(0x80, 0x80, 0x80)));
        p.setBrush(QColor(0xE4, 0xE4, 0xE4));
        p.drawRect(QRectF(6.5, 6.5, 8, 7));
        p.setPen(pen(kInk));
        p.setBrush(kWhite);
        p.drawRect(QRectF(1.5, 3.5, 9, 8));
        // The fill covers the front window's top two units inside its frame, as a title bar.
        p.fillRect(QRectF(2, 4, 8, 2), kBlue);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(12.5, 3.5), 2.3, 2.3);
        p.setPen(pen(kInk));
        p.drawLine(QPointF(11.2, 5.2), QPointF(9.5, 7.5));
    });
}

QPixmap moveArrows()
{
    return drawn([](QPainter &p) { moveCross(p, kPaleBlue); });
}

QPixmap moveArrowsGrey()
{
    return drawn([](QPainter &p) { moveCross(p, QColor(0xC8, 0xC8, 0xC8)); });
}

QPixmap info()
{
    return drawn([](QPainter &p) {
        p.setPen(pen(kInk, 0.8));
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(8, 4.6), 1.2, 1.2);
        p.drawRect(QRectF(7, 6.8, 2, 5.4));
        p.drawRect(QRectF(6, 11.2, 4, 1.2));
    });
}

QPixmap help()
{
    return drawn([](QPainter &p) {
        p.setPen(pen(kInk, 0.8));
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(pen(kWhite, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath mark;
        // Two curves make the hook of the question mark, ending above its dot at (8, 12.2).
        mark.moveTo(5.6, 6);
        mark.cubicTo(5.6, 3, 10.4, 3, 10.4, 5.8);
        mark.cubicTo(10.4, 7.6, 8, 7.8, 8, 9.6);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(8, 12.2), 1.1, 1.1);
    });
}

QPixmap power()
{
    return drawn([](QPainter &p) {
        // The power symbol: an open ring and its stroke.
        p.setPen(pen(kRed, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.5, 3, 11, 11), 125 * 16, -250 * 16);
        // The stroke runs from y 1.8 down to 8, near the ring's centre at 8.5, with the same
        // 2-unit red pen as the arc.
        p.drawLine(QPointF(8, 1.8), QPointF(8, 8));
    });
}

QPixmap alarmClock()
{
    // A 16-pixel clock: the 0.5 scale inside drawAlarmClock shrinks its 32-unit drawing to fit.
    return drawn(drawAlarmClock);
}

QPixmap alarmClock32()
{
    // The same drawing at 32 pixels: drawn() scales by 2 and drawAlarmClock by 0.5, so one unit is
    // one pixel.
    return drawn(drawAlarmClock, 32);
}

QPixmap closeSymbol()
{
    // Unlike the other pictures, this starts from the opaque framed square rather than a
    // transparent ground, and does not go through drawn().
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

namespace {

const std::map<QString, QPixmap (*)()> &table()
{
    // Built once, on the first call. The values are function pointers, so each lookup draws a
    // fresh pixmap rather than sharing one; the keys "close" and "minimise" differ from their
    // functions' names.
    static const std::map<QString, QPixmap (*)()> byName = {
        {QStringLiteral("add"), add},
        {QStringLiteral("remove"), remove},
        {QStringLiteral("refresh"), refresh},
        {QStringLiteral("loudspeaker"), loudspeaker},
        {QStringLiteral("bell"), bell},
        {QStringLiteral("note"), note},
        {QStringLiteral("landscape"), landscape},
        {QStringLiteral("folder"), folder},
        {QStringLiteral("gear"), gear},
        {QStringLiteral("sliders"), sliders},
        {QStringLiteral("palette"), palette},
        {QStringLiteral("windowOnTop"), windowOnTop},
        {QStringLiteral("moveArrows"), moveArrows},
        {QStringLiteral("moveArrowsGrey"), moveArrowsGrey},
        {QStringLiteral("info"), info},
        {QStringLiteral("help"), help},
        {QStringLiteral("power"), power},
        {QStringLiteral("alarmClock"), alarmClock},
        {QStringLiteral("alarmClock32"), alarmClock32},
        {QStringLiteral("close"), closeSymbol},
        {QStringLiteral("minimise"), minimiseSymbol},
    };
    return byName;
}

} // namespace

QStringList names()
{
    QStringList list;
    // std::map iterates in key order, so the list comes out sorted by QString comparison, for
    // example "add" before "alarmClock".
    for (const auto &entry : table())
        list.append(entry.first);
    return list;
}

QPixmap picture(const QString &name)
{
    const auto found = table().find(name);
    // An unknown name gives a null QPixmap; a known one runs its drawing function now.
    return found == table().end() ? QPixmap() : found->second();
}

} // namespace pictures
