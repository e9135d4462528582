/*
 * A 96 x 96 clock window whose fixed face is drawn once into m_face at the window's device pixel
 * ratio and whose hands are painted over it at each paint. Timer1 is single-shot and re-armed at
 * the end of every tick, to the next whole second while the screen is seen and to the next whole
 * minute while it is hidden. A press followed by a move becomes a window-manager drag, and a
 * release without a drag becomes a click; FaceLabel hands its drags to the clock the same way.
 * Close and minimize requests are refused.
 */
#include "clock/ClockWindow.h"

#include "clock/Fade.h"
#include "core/AppContext.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "core/WallClockTicks.h"
#include "widgets/ColorOps.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {

// Label1: no text, nothing to see. While it shows it takes the clicks over its area (they do
// nothing) and still lets the clock be dragged.
class FaceLabel : public QWidget
{
public:
    explicit FaceLabel(ClockWindow *clock) : QWidget(clock), m_clock(clock)
    {
        setObjectName(QStringLiteral("Label1"));
        setAttribute(Qt::WA_TranslucentBackground);
        // The label's place and size are given in twips and converted to pixels.
        setGeometry(twipsToPixels(165), twipsToPixels(240), twipsToPixels(1080),
                    twipsToPixels(360));
        // Hidden until loadBackgroundPicture() finds that BkPic names no existing file.
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent *) override { m_pressed = true; }
    void mouseReleaseEvent(QMouseEvent *) override { m_pressed = false; }
    void mouseDoubleClickEvent(QMouseEvent *) override {}
    // Only the first move of a held left button starts a drag; clearing m_pressed stops later
    // moves from starting another.
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (m_pressed && (e->buttons() & Qt::LeftButton)) {
            m_pressed = false;
            m_clock->startDrag();
        }
    }

private:
    ClockWindow *m_clock;
    bool m_pressed = false;
};

} // namespace

ClockWindow::ClockWindow(AppContext &app, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_app(app),
      m_timer1(new QTimer(this)), m_picture(facepaint::defaultPicture())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tolvane"));
    setFixedSize(face::kSizePx, face::kSizePx);
    // Qt skips erasing the window before each paint, since paintEvent draws m_face from the
    // top-left corner.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_label = new FaceLabel(this);

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot and re-armed after each tick, so every wait is measured again from the wall
    // clock.
    m_timer1->setSingleShot(true);
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &ClockWindow::Timer1_Timer);
    armTimer1();
    buildFace();
}

void ClockWindow::TM(qint16 level)
{
    if (level == 0)
        return;
    // fade::alphaAfterTM decides the new alpha; the opacity is touched only when it changes, e.g.
    // 128 gives about 0.502.
    const int alpha = fade::alphaAfterTM(m_alpha, level);
    if (alpha != m_alpha) {
        m_alpha = alpha;
        setWindowOpacity(alpha / 255.0);
    }
    update();
}

void ClockWindow::showFullAlpha()
{
    TM(m_app.settings.HowTM);
}

void ClockWindow::buildFace()
{
    const AppSettings &s = m_app.settings;
    const QPalette &pal = palette();
    // Each stored colour value is converted with the window's palette.
    auto color = [&pal](qint32 stored) { return ColorOps::toQColor(OleColor(stored), pal); };
    m_colors = {color(s.Ks), color(s.Hline), color(s.Mline), color(s.Sline)};
    drawStaticFace();
    update();
}

void ClockWindow::drawStaticFace()
{
    m_face = facepaint::staticFace(m_picture, palette().color(QPalette::Window), m_colors.ticks,
                                   devicePixelRatioF());
}

void ClockWindow::Timer1_Timer()
{
    // One reading of the time serves both the alarm check and the hands.
    const QDateTime now = TimeSource::current().now();
    emit tickStarted(now);
    if (!m_screenHidden) {
        const face::Hands hands = face::hands(now.time());
        // The window repaints only when the hands differ from those last painted.
        if (hands != m_hands) {
            m_hands = hands;
            update();
        }
    }
    armTimer1();
}

void ClockWindow::armTimer1()
{
    // Seen, the second hand steps with each whole second; unseen, the alarms need the whole minute
    // only.
    const auto period = m_screenHidden ? wallclock::Period::Minute : wallclock::Period::Second;
    // The wait runs until the next whole second or minute of the wall clock.
    m_timer1->start(int(wallclock::msToNext(period, TimeSource::current().now())));
}

void ClockWindow::setScreenHidden(bool hidden)
{
    // Repeated calls with the same state change nothing.
    if (hidden == m_screenHidden)
        return;
    m_screenHidden = hidden;
    // Restarting the timer replaces the pending per-second tick with a per-minute one; when shown,
    // the immediate tick also re-arms at the per-second rate.
    if (hidden)
        armTimer1();
    else
        Timer1_Timer();
}

void ClockWindow::loadBackgroundPicture()
{
    // Hidden first, so the label shows only for a file that does not exist.
    m_label->hide();
    const QString path = m_app.settings.BkPic;
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        m_label->show();
        return;
    }
    const QImage image = facepaint::readPicture(path);
    if (image.isNull())
        return; // not a picture: the previous one stays
    setPicture(image);
}

void ClockWindow::setPicture(const QImage &picture)
{
    m_picture = picture;
    buildFace();
}

QPoint ClockWindow::positionTwips() const
{
    return QPoint(pixelsToTwips(x()), pixelsToTwips(y()));
}

QImage ClockWindow::renderFace() const
{
    // A copy, so the hands never land on the cached face.
    QImage image = m_face.copy();
    QPainter p(&image);
    paintHandsOnto(p);
    return image;
}

void ClockWindow::paintHandsOnto(QPainter &painter) const
{
    facepaint::paintHands(painter, m_hands, m_colors);
}

void ClockWindow::paintEvent(QPaintEvent *)
{
    // The window may have moved to a screen of another density since the face was drawn.
    if (!qFuzzyCompare(m_face.devicePixelRatio(), devicePixelRatioF()))
        drawStaticFace();
    // The hands stand still while the screen is hidden; the screen's return may expose the window
    // before the news of it arrives.
    if (m_screenHidden)
        m_hands = face::hands(TimeSource::current().now().time());
    QPainter p(this);
    p.drawImage(0, 0, m_face);
    paintHandsOnto(p);
}

void ClockWindow::startDrag()
{
    // windowHandle() is null until the native window exists.
    if (!m_app.settings.canmove || !windowHandle())
        return;
    windowHandle()->startSystemMove();
}

void ClockWindow::mousePressEvent(QMouseEvent *event)
{
    // Any press clears m_dragged; only a left press arms a drag.
    m_leftPressed = event->button() == Qt::LeftButton;
    m_dragged = false;
}

void ClockWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_leftPressed || !(event->buttons() & Qt::LeftButton))
        return;
    // Disarmed so one press starts at most one move.
    m_leftPressed = false;
    if (m_app.settings.canmove) {
        m_dragged = true;
        startDrag();
    }
}

void ClockWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_leftPressed = false;
    // The release that ends a drag is neither a click nor a menu request.
    if (m_dragged) {
        m_dragged = false;
        return;
    }
    emit clicked();
    if (event->button() == Qt::RightButton)
        emit contextMenuRequested(event->globalPosition().toPoint());
}

void ClockWindow::keyPressEvent(QKeyEvent *event)
{
    // The keyboard's way to the pop-up menu, as a right-click: the menu key, or Shift+F10.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        emit clicked();
        // With no pointer position, the menu opens at the window's centre.
        emit contextMenuRequested(mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClockWindow::closeEvent(QCloseEvent *event)
{
    // The clock window stays; the program saves, fades out and ends instead.
    event->ignore();
    emit closeRequested();
}

void ClockWindow::changeEvent(QEvent *event)
{
    // A minimized clock is restored at once.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::changeEvent(event);
}
