#include "widgets/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QtMath>

namespace ProgramIcon {

namespace {

using Kind = Shape::Kind;

Shape disc(QPointF centre, qreal radius, QColor fill, QColor stroke = {}, qreal width = 0)
{
    return {Kind::Disc, centre, {}, radius, fill, stroke, width};
}

Shape line(QPointF from, QPointF to, QColor color, qreal width)
{
    return {Kind::Line, from, to, 0, {}, color, width};
}

std::vector<Shape> drawing()
{
    const QColor rim(0x1F, 0x4E, 0x9A);
    const QPointF centre(8, 8);
    std::vector<Shape> all = {
        disc(centre, 7.2, QColor(0x6F, 0xA8, 0xE8), rim, 1.2),
        disc(centre, 5.4, QColor(0xFF, 0xFD, 0xF5)),
    };
    // Four hour marks, then the hands at ten past ten.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        all.push_back(line(centre + QPointF(4.2 * std::sin(a), -4.2 * std::cos(a)),
                           centre + QPointF(5.0 * std::sin(a), -5.0 * std::cos(a)), rim, 1.0));
    }
    const QColor hands(0x22, 0x22, 0x22);
    all.push_back(line(centre, centre + QPointF(-2.6, -1.5), hands, 1.3));
    all.push_back(line(centre, centre + QPointF(2.9, -2.9), hands, 1.3));
    all.push_back(line(centre, centre + QPointF(0, 3.4), QColor(0xD0, 0x30, 0x20), 0.8));
    all.push_back(disc(centre, 0.9, rim));
    return all;
}

QString number(qreal v)
{
    return QString::number(v, 'g', 6);
}

// The shapes on a square of `side` pixels at the painter's origin.
void draw(QPainter &p, int side)
{
    p.setRenderHint(QPainter::Antialiasing);
    // On the 16-unit grid the 16 x 16 icon lands its lines on whole pixels.
    p.scale(side / qreal(kGrid), side / qreal(kGrid));
    for (const Shape &s : shapes()) {
        p.setPen(s.stroke.isValid() ? QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap)
                                    : QPen(Qt::NoPen));
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        if (s.kind == Kind::Disc)
            p.drawEllipse(s.a, s.radius, s.radius);
        else
            p.drawLine(s.a, s.b);
    }
}

// Draws the icon at the size asked for, each time. An icon of stored pixmaps keeps them as long
// as it lives and files every scaled copy in the application's pixmap cache under the identity
// of its pixmaps, so each window built with an icon of its own left entries behind there.
class Engine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        draw(*painter, side);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, pm.rect(), mode, state);
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new Engine; }
};

} // namespace

const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> all = drawing();
    return all;
}

QImage image(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw(p, size);
    return img;
}

QPixmap pixmap(int size)
{
    return QPixmap::fromImage(image(size));
}

QIcon icon()
{
    return QIcon(new Engine);
}

QByteArray svg()
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                 "width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(kGrid);
    for (const Shape &s : shapes()) {
        const QString fill = s.fill.isValid() ? s.fill.name() : QStringLiteral("none");
        QString stroke = QStringLiteral("stroke=\"none\"");
        if (s.stroke.isValid())
            stroke = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\"")
                         .arg(s.stroke.name(), number(s.strokeWidth));
        if (s.kind == Kind::Disc)
            out += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" %5/>\n")
                       .arg(number(s.a.x()), number(s.a.y()), number(s.radius), fill, stroke);
        else
            out += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
                       .arg(number(s.a.x()), number(s.a.y()), number(s.b.x()), number(s.b.y()),
                            stroke);
    }
    out += QLatin1String("</svg>\n");
    return out.toUtf8();
}

} // namespace ProgramIcon
