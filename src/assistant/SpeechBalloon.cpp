#include "assistant/SpeechBalloon.h"

#include "platform/DesktopLayer.h"
#include "widgets/Fonts.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {
const QColor kFill(255, 253, 231);
const QColor kOutline(96, 84, 60);
const QColor kText(32, 32, 32);
constexpr int kGap = 2; // between the tail's tip and the character

// What the character says reaches a screen reader as a notification that shows: one object named
// by the line, as a screen reader speaks a notification of the desktop that appears, without the
// focus leaving the window the person is in.
class BalloonAccessible : public QAccessibleWidget
{
public:
    explicit BalloonAccessible(SpeechBalloon *balloon)
        : QAccessibleWidget(balloon, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const SpeechBalloon *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // The line is said once: its label is a drawn part of the balloon, not an object of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *balloonFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpeechBalloon") && object && object->isWidgetType())
        return new BalloonAccessible(static_cast<SpeechBalloon *>(object));
    return nullptr;
}

} // namespace

SpeechBalloon::SpeechBalloon(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      m_label(new QLabel(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(balloonFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("SpeechBalloon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);

    m_label->setObjectName(QStringLiteral("BalloonText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = Fonts::songtiFont();
    font.setPixelSize(Fonts::pointsToPixels(10.5));
    m_label->setFont(font);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, kText);
    m_label->setPalette(pal);
}

void SpeechBalloon::showText(const QString &text, const QRect &character)
{
    const bool newLine = text != m_label->text();
    m_label->setText(text);
    setWindowTitle(text);
    // Screen readers keep the names they were told: a new line is told as a new name.
    if (newLine) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    const QFontMetrics metrics(m_label->font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, MaxTextWidth, 10000), Qt::TextWordWrap, text);
    const QSize textSize(std::max(needed.width(), 24), std::max(needed.height(), metrics.height()));
    const QSize size(textSize.width() + 2 * Padding + 1,
                     textSize.height() + 2 * Padding + TailHeight + 1);
    resize(size);

    QRect screen(QPoint(0, 0), QSize(1024, 768));
    if (const QScreen *s = QGuiApplication::screenAt(character.center()))
        screen = s->availableGeometry();
    else if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();

    m_tailUp = character.top() - kGap - size.height() < screen.top();
    const int y = m_tailUp ? character.bottom() + 1 + kGap : character.top() - kGap - size.height();
    int x = character.center().x() - size.width() / 2;
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    move(x, y);
    m_tailX = std::clamp(character.center().x() - x, Padding + 6, size.width() - Padding - 6);

    const QRect bubble = bubbleRect();
    m_label->setGeometry(bubble.adjusted(Padding, Padding, -Padding, -Padding));
    const bool shownAlready = isVisible();
    show();
    raise();
    update();
    // A new line in a balloon that stays is told as a new showing of it, as a screen reader
    // speaks a notification when it shows.
    if (shownAlready) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QString SpeechBalloon::text() const
{
    return m_label->text();
}

QRect SpeechBalloon::bubbleRect() const
{
    const QRect all = rect().adjusted(0, 0, -1, -1);
    return m_tailUp ? all.adjusted(0, TailHeight, 0, 0) : all.adjusted(0, 0, 0, -TailHeight);
}

void SpeechBalloon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::skipTaskbarAndPager(this);
}

void SpeechBalloon::paintEvent(QPaintEvent *)
{
    const QRectF bubble = QRectF(bubbleRect()).translated(0.5, 0.5);
    QPainterPath path;
    path.addRoundedRect(bubble, 9, 9);
    // The tail leans towards the character's head.
    const qreal x = m_tailX + 0.5;
    QPainterPath tail;
    if (m_tailUp) {
        tail.moveTo(x - 7, bubble.top() + 1);
        tail.lineTo(x + 2, 0.5);
        tail.lineTo(x + 5, bubble.top() + 1);
    } else {
        tail.moveTo(x - 7, bubble.bottom() - 1);
        tail.lineTo(x + 2, height() - 0.5);
        tail.lineTo(x + 5, bubble.bottom() - 1);
    }
    tail.closeSubpath();
    path = path.united(tail);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1.0));
    painter.setBrush(kFill);
    painter.drawPath(path);
}
