/*
 * Draws and places the tooltip window of a button. The body text wraps at 320 pixels, and a bold
 * title line may lead it, with one of three icons drawn here. Its colours come from the palette's
 * tooltip colours until they are set. showNear measures the content, puts the tip below the
 * pointer or flips it above when it would pass the screen's bottom, keeps it inside the screen
 * horizontally, sizes the window, masks a balloon to its outline and shows it. contentRect,
 * outline and paintEvent all read m_stemUp, so painting and the mask follow the side chosen in the
 * last showNear.
 */
#include "widgets/ButtonTip.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

using namespace ColorOps;

namespace {
// Padding between the outline and the content on every side; contentSize adds it twice to each
// dimension.
constexpr int kPad = 6;
constexpr int kStem = 10; // height of the balloon's stem
// Side of a title icon in pixels; the title line is never lower than this.
constexpr int kIcon = 16;
} // namespace

// A frameless tool-tip window kept on top; with the two settings below it takes neither activation
// nor focus, so the control under the pointer keeps them.
ButtonTip::ButtonTip(QWidget *owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_balloon(balloon)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void ButtonTip::setText(const QString &text)
{
    // Neither resizes nor repaints; new text shows at the next showNear.
    m_text = text;
}

void ButtonTip::setTitle(const QString &title, int icon)
{
    // Nothing in this class resets m_hasTitle, so the title line stays once set.
    m_hasTitle = true;
    m_title = title;
    m_icon = icon;
}

void ButtonTip::setTextColor(OleColor c)
{
    // From now on textColor uses this value, converted byte by byte with toQColor and no palette,
    // instead of the palette's ToolTipText.
    m_hasText = true;
    m_textColor = c;
}

void ButtonTip::setBackgroundColor(OleColor c)
{
    m_hasBack = true;
    m_backColor = c;
}

QColor ButtonTip::textColor() const
{
    return m_hasText ? toQColor(m_textColor) : palette().color(QPalette::ToolTipText);
}

QColor ButtonTip::backgroundColor() const
{
    return m_hasBack ? toQColor(m_backColor) : palette().color(QPalette::ToolTipBase);
}

QSize ButtonTip::contentSize() const
{
    // The body is measured wrapped at 320 pixels (2000 only bounds the height). The title adds the
    // icon and a 4-pixel gap only for icons 1 to 3, plus a line as tall as the icon or the bold
    // font, whichever is taller, and another 4-pixel gap. Example: body 200 x 30, a title 150 wide
    // with icon 2 and a bold height of 15 give w 200, h 30 + 16 + 4 = 50, so 212 x 62.
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics bm(bold);
    const QRect body = fm.boundingRect(QRect(0, 0, 320, 2000), Qt::TextWordWrap, m_text);
    int w = body.width(), h = body.height();
    if (m_hasTitle) {
        const int titleW =
            (m_icon >= 1 && m_icon <= 3 ? kIcon + 4 : 0) + bm.horizontalAdvance(m_title);
        w = std::max(w, titleW);
        h += std::max(kIcon, bm.height()) + 4;
    }
    return QSize(w + 2 * kPad, h + 2 * kPad);
}

QRect ButtonTip::contentRect() const
{
    // With the stem up the content sits under kStem rows of stem; with the stem down it starts at
    // the top and the stem rows lie below it.
    const int top = (m_balloon && m_stemUp) ? kStem : 0;
    const QSize s = contentSize();
    return QRect(0, top, s.width(), s.height());
}

QPainterPath ButtonTip::outline() const
{
    // Inset by half a pixel so the one-pixel pen falls on pixel centres inside the window.
    const QRectF r = QRectF(contentRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    if (!m_balloon) {
        path.addRect(r);
        return path;
    }
    // The stem stands 16 pixels from the left edge, matching the -16 in showNear, so its straight
    // edge lines up with the pointer's x unless the tip was clamped.
    path.addRoundedRect(r, 6, 6);
    QPainterPath stem;
    const qreal x = 16;
    if (m_stemUp) {
        // The stem starts 1 pixel inside the rectangle, so the union overlaps and leaves no seam;
        // its tip is the window's top row.
        stem.moveTo(x, r.top() + 1);
        stem.lineTo(x, 0.5);
        stem.lineTo(x + kStem, r.top() + 1);
    } else {
        stem.moveTo(x, r.bottom() - 1);
        stem.lineTo(x, r.bottom() + kStem);
        stem.lineTo(x + kStem, r.bottom() - 1);
    }
    stem.closeSubpath();
    return path.united(stem);
}

void ButtonTip::showNear(const QPoint &globalPos)
{
    // An already visible tip is left as it is.
    if (m_text.isEmpty())
        return;
    const QSize s = contentSize();
    const QSize total(s.width(), s.height() + (m_balloon ? kStem : 0));
    // By default the tip is 4 pixels below the pointer and 16 pixels to its left.
    QPoint at(globalPos.x() - 16, globalPos.y() + 4);
    m_stemUp = true;
    // Without a screen at the pointer the tip is neither flipped nor clamped.
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect avail = screen->availableGeometry();
        // Example: pointer y 1000, total height 80, available bottom 1050: 1004 + 80 > 1050, so
        // the tip moves to y 916 with its stem pointing down.
        if (at.y() + total.height() > avail.bottom()) {
            m_stemUp = false;
            at.setY(globalPos.y() - total.height() - 4);
        }
        // The max keeps the upper bound at or above the lower one when the tip is wider than the
        // screen, which std::clamp needs.
        at.setX(std::clamp(at.x(), avail.left(),
                           std::max(avail.left(), avail.right() - total.width())));
    }
    resize(total);
    // The mask has to follow the m_stemUp decision above, because outline reads it. It cuts away
    // the corners and everything around the stem.
    if (m_balloon)
        setMask(QRegion(outline().toFillPolygon().toPolygon()));
    else
        clearMask();
    move(at);
    show();
    // Repaints even when the window was already shown, since text, size or stem side may have
    // changed.
    update();
}

void ButtonTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the balloon's curves are antialiased; the rectangle stays on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, m_balloon);
    p.setPen(textColor());
    p.setBrush(backgroundColor());
    p.drawPath(outline());

    QRect r = contentRect().adjusted(kPad, kPad, -kPad, -kPad);
    if (m_hasTitle) {
        int x = r.left();
        const QPixmap icon = titleIconPixmap(m_icon, kIcon);
        if (!icon.isNull()) {
            p.drawPixmap(x, r.top(), icon);
            x += kIcon + 4;
        }
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        // Same line height as in contentSize, so the drawing fills exactly the measured space.
        const int lineH = std::max(kIcon, QFontMetrics(bold).height());
        p.drawText(QRect(x, r.top(), r.right() - x + 1, lineH),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
        // The body text starts under the title line and a 4-pixel gap.
        r.setTop(r.top() + lineH + 4);
        p.setFont(font());
    }
    p.drawText(r, Qt::TextWordWrap, m_text);
}

void ButtonTip::mousePressEvent(QMouseEvent *)
{
    hide();
}

QPixmap ButtonTip::titleIconPixmap(int icon, int size)
{
    // Any icon outside 1 to 3 gives a null pixmap, and paintEvent then starts the title at the
    // left edge.
    if (icon < 1 || icon > 3)
        return {};
    QPixmap pm(size, size);
    // The pixmap starts transparent, so the tip's background shows around the shape.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size - 1, size - 1);
    QFont f;
    // The glyph is 4 pixels smaller than the icon: 12 pixels at size 16.
    f.setPixelSize(size - 4);
    f.setBold(true);
    p.setFont(f);
    switch (icon) {
    case 1: // information: blue disc with "i"
        p.setPen(QColor(0x1F, 0x4E, 0xA8));
        p.setBrush(QColor(0x3A, 0x7B, 0xD5));
        p.drawEllipse(r);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case 2: { // warning: yellow triangle with "!"
        QPolygonF tri(
            {QPointF(size / 2.0, 0.5), QPointF(size - 0.5, size - 0.5), QPointF(0.5, size - 0.5)});
        p.setPen(QColor(0x9A, 0x6A, 0x00));
        p.setBrush(QColor(0xF5, 0xC2, 0x1B));
        p.drawPolygon(tri);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    // Reached only for icon 3, since the check above rules out everything else.
    default: // error: red disc with a white cross
        p.setPen(QColor(0x8E, 0x10, 0x10));
        p.setBrush(QColor(0xD9, 0x30, 0x25));
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 2));
        // The cross runs from 32% to 68% of the side: at size 16, from 5.12 to 10.88.
        p.drawLine(QPointF(size * 0.32, size * 0.32), QPointF(size * 0.68, size * 0.68));
        p.drawLine(QPointF(size * 0.68, size * 0.32), QPointF(size * 0.32, size * 0.68));
        break;
    }
    return pm;
}
