#include "alarms/AlertWindow.h"

#include "clock/Placement.h"
#include "core/AppContext.h"
#include "core/Twips.h"
#include "platform/DesktopLayer.h"
#include "widgets/Accessibility.h"
#include "widgets/ClickablePicture.h"
#include "widgets/Controls.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"
#include "widgets/Theme.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

// A screen reader announces a window that shows with the role of an alert: its name and
// description, read at once, are the caption and the message, not the window's title, which no
// title bar shows.
class AlertAccessible : public QAccessibleWidget
{
public:
    explicit AlertAccessible(AlertWindow *alert)
        : QAccessibleWidget(alert, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *alert = static_cast<const AlertWindow *>(widget());
        if (t == QAccessible::Name)
            return alert->title()->Caption();
        if (t == QAccessible::Description)
            return alert->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *alertFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("AlertWindow") && object && object->isWidgetType())
        return new AlertAccessible(static_cast<AlertWindow *>(object));
    return nullptr;
}

void installAlertFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(alertFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

AlertWindow::AlertWindow(AppContext &app, ClockWindow &clock, Kind kind, QWidget *parent)
    : FramedWindow(QStringLiteral("frmAlmAlert"), tr("提示"), 3570, 2085, parent, Qt::Dialog),
      m_app(app), m_clock(clock), m_timer1(new QTimer(this))
{
    installAlertFactory();

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &AlertWindow::Timer1_Timer);

    // The callers give the frame its caption.
    frame()->setObjectName(QStringLiteral("title"));
    frame()->setBackLightColor(theme::backDark);

    m_text1 = new QPlainTextEdit(frame());
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipsRect(735, 600, 2655, 900));
    m_text1->setReadOnly(true);
    m_text1->setFrameShape(QFrame::NoFrame);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text1->document()->setDocumentMargin(0);
    m_text1->setFont(Fonts::songtiFont());
    m_text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; border: none; }")
                               .arg(ColorOps::toQColor(theme::backDark).name()));

    m_isButton1 = makeButton(frame(), QStringLiteral("isButton1"), tr("确定"),
                             twipsRect(1230, 1680, 1065, 345));
    connect(m_isButton1, &isButton::Click, this, &QWidget::close);
    if (kind == Kind::Alarm) {
        // Made right after OK, so Tab goes from OK to it.
        m_isButton2 = makeButton(frame(), QStringLiteral("isButton2"), tr("稍后提醒"),
                                 twipsRect(2400, 1680, 1065, 345));
        connect(m_isButton2, &isButton::Click, this, &AlertWindow::snoozeRequested);
    }
    // Enter and Escape close it too, as Space on the focused OK does.
    setDefaultButton(m_isButton1);
    setCancelAction([this] { close(); });

    auto *image1 = new ClickablePicture(pictures::alarmClock32(), frame());
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(twipsRect(150, 555, 480, 480));
    connect(image1, &ClickablePicture::clicked, this, &QWidget::close);
    m_image1 = image1;

    ClickablePicture *picture1 = addHeaderPicture(
        QStringLiteral("Picture1"), pictures::closeSymbol(), 3165, WindowFrame::Layer::Window);
    connect(picture1, &ClickablePicture::clicked, this, &QWidget::close);
    m_picture1 = picture1;
}

void AlertWindow::load()
{
    Played = false;
    centre();
    SetTopmost(m_clock, this, true);
    // The sound file is taken afresh at every opening, so a changed setting applies from the
    // next alert.
    m_app.sound.close();
    m_app.sound.openUnchecked(m_app.settings.SoundFile);
    m_loaded = true;
}

void AlertWindow::showAlert()
{
    if (!m_loaded)
        load();
    if (isVisible())
        return; // shown again at every tick of an unanswered alarm: nothing to do
    // The person answers with the button: the focus starts there, not on the message, which
    // the alert's own description reads whole.
    m_isButton1->setFocus();
    show();
    // Kept out of the taskbar; the window manager takes that request once the window shows. As a
    // dialog, not a utility window, it stays in the window manager's Alt+Tab cycle all the same.
    platform::skipTaskbarAndPager(this);
    // It reaches the person, and their screen reader, also while they type in another program.
    platform::activateAsChosen(this);
}

void AlertWindow::setCaption(const QString &caption)
{
    if (caption == frame()->Caption())
        return;
    frame()->setCaption(caption);
    notifyAccessibleNameChanged(this);
}

void AlertWindow::setMessage(const QString &message)
{
    // The box shows a few lines and cannot scroll. Laying out a megabyte of message (a
    // hand-edited store) would hold the program for minutes, so only a start longer than can
    // ever show is set, cut between characters.
    constexpr qsizetype kShown = 1000;
    qsizetype shown = std::min(message.size(), kShown);
    if (shown < message.size() && message.at(shown - 1).isHighSurrogate())
        --shown;
    const QStringView text = QStringView(message).left(shown);
    // Shown again at every tick while an alarm is unanswered: only a new text is laid out.
    if (text == m_text1->toPlainText())
        return;
    m_text1->setPlainText(text.toString());
    notifyAccessibleDescriptionChanged(this);
}

QString AlertWindow::message() const
{
    return m_text1->toPlainText();
}

void AlertWindow::Play()
{
    if (Played)
        return;
    if (m_app.settings.PlaySound) {
        m_looping = true;
        runSoundLoop();
    }
    Played = true;
}

void AlertWindow::setScreenHidden(bool hidden)
{
    if (hidden == m_screenHidden)
        return;
    m_screenHidden = hidden;
    if (m_looping)
        runSoundLoop();
}

// Unseen, the tick would wake the program twice a second only to keep a pause between the
// repetitions; the sound goes on without that pause until the screen returns, and then plays its
// present repetition to the end, where the tick finds it.
void AlertWindow::runSoundLoop()
{
    if (m_screenHidden) {
        m_timer1->stop();
        m_app.sound.setRepeating(true);
        if (!m_app.sound.isPlaying())
            m_app.sound.play();
        return;
    }
    m_app.sound.setRepeating(false);
    m_timer1->start();
    Timer1_Timer();
}

void AlertWindow::Timer1_Timer()
{
    const qint64 position = m_app.sound.position();
    if (position != LastPos)
        LastPos = qint32(position);
    else
        m_app.sound.play();
}

void AlertWindow::closeEvent(QCloseEvent *event)
{
    m_timer1->stop();
    m_app.sound.stop();
    m_app.sound.setRepeating(false);
    m_looping = false;
    Played = false;
    m_app.alarms.AlarmAcknowledged = true;
    m_loaded = false;
    event->accept();
    emit unloaded();
}
