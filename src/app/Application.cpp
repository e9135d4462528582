#include "app/Application.h"

#include "alarms/AlarmListWindow.h"
#include "alarms/AlarmScheduler.h"
#include "alarms/AlertWindow.h"
#include "alarms/HealthWindow.h"
#include "app/ExitRequests.h"
#include "app/IdlePreparation.h"
#include "app/SaveFailureMessage.h"
#include "clock/ClockWindow.h"
#include "clock/Fader.h"
#include "clock/Placement.h"
#include "clock/ScreenFollower.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/AudioDevice.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "platform/DesktopLayer.h"
#include "platform/MemoryRelease.h"
#include "platform/ScreenState.h"
#include "platform/WebPages.h"
#include "shell/AboutWindow.h"
#include "shell/ColorDialog.h"
#include "shell/ConfigDialog.h"
#include "shell/HelpWindow.h"
#include "shell/MenuHost.h"
#include "shell/PopupMenu.h"
#include "widgets/MessageBox.h"

#include <QFontDatabase>
#include <QMenu>
#include <QTimer>

Application::Application(AppContext &app, QObject *parent)
    : QObject(parent), m_app(app), m_scheduler(std::make_unique<AlarmScheduler>(app.alarms)),
      m_clock(std::make_unique<ClockWindow>(app)),
      m_health(std::make_unique<HealthWindow>(app, *m_clock)),
      m_exitRequests(new ExitRequests(this)), m_releaseTimer(new QTimer(this))
{
    m_releaseTimer->setSingleShot(true);
    m_releaseTimer->setInterval(kReleaseAfterCloseMs);
    connect(m_releaseTimer, &QTimer::timeout, this, &Application::releaseWhatClosedWindowsLoaded);
    connect(m_health.get(), &HealthWindow::alertClosed, this, &Application::windowClosed);
    m_fader = new Fader(m_app.settings, *m_clock, this);
    // Every window of the program stays in sight when a monitor goes or a screen shrinks.
    new ScreenFollower(this);
    // The end of the fade-out is the end of the program; the tray icon goes with it.
    connect(m_fader, &Fader::fadeOutFinished, this, [this] {
        if (m_menuHost)
            m_menuHost->RemoveTrayIcon();
        emit finished();
    });
    m_app.clockPosition = [clock = m_clock.get()] { return clock->positionTwips(); };

    // The alarm check runs first in every tick, before the hands move.
    connect(m_clock.get(), &ClockWindow::tickStarted, this,
            [this](const QDateTime &now) { m_scheduler->CheckAlarms(now); });
    connect(m_clock.get(), &ClockWindow::closeRequested, this, &Application::QueryUnload);
    connect(m_clock.get(), &ClockWindow::reloadRequested, this, &Application::RefreshA);
    connect(m_clock.get(), &ClockWindow::clicked, this,
            [this] { m_app.alarms.AlarmAcknowledged = true; });
    connect(m_clock.get(), &ClockWindow::doubleClicked, this, &Application::showAlarmList);
    connect(m_clock.get(), &ClockWindow::contextMenuRequested, this, &Application::popUpMenu);
    connect(m_exitRequests, &ExitRequests::exitRequested, this, &Application::QueryUnload);
    m_scheduler->ShowAlarmAlert = [this](const QString &time, const QString &message) {
        ShowAlarmAlert(time, message);
    };
    m_scheduler->ShowMissedAlarmAlert = [this](const QString &time, const QString &message) {
        ShowMissedAlarmAlert(time, message);
    };
    m_scheduler->storeAlarm = [this](const Alarm &was, const Alarm &now) {
        changeStoredAlarms(m_app.store, [&](QList<Alarm> &alarms) {
            const qsizetype at = alarms.indexOf(was);
            if (at >= 0) // else changed meanwhile by hand: the file is left as it is
                alarms[at] = now;
            return at >= 0;
        });
        alarmsChanged();
    };
    m_app.store.setFailureHandler(
        [this](const SettingsStore::WriteFailure &failure) { tellSaveFailed(failure); });
}

Application::~Application()
{
    // The program's end discards the list window without its close handler: nothing is saved.
    delete m_alarmList;
    delete m_config;
    delete m_colors;
    delete m_help;
    delete m_about;
    m_app.clockPosition = nullptr;
    m_app.store.setFailureHandler(nullptr);
}

void Application::load()
{
    ClockWindow &clock = *m_clock;
    clock.label()->hide();
    LoadSettings(m_app);

    if (!m_menuHost) {
        m_menuHost = std::make_unique<MenuHost>(m_app, clock);
        MenuHost *host = m_menuHost.get();
        connect(host, &MenuHost::showHealthWindowRequested, this, [this] { m_health->load(); });
        connect(host, &MenuHost::trayIconAdded, this, &Application::loadAboutWindow);
        connect(host, &MenuHost::healthAlertsSwitched, this, [this] { m_health->recheck(); });
        connect(host, &MenuHost::showAlarmListRequested, this, &Application::showAlarmList);
        connect(host, &MenuHost::showConfigRequested, this, &Application::showConfig);
        connect(host, &MenuHost::showColorsRequested, this, &Application::showColors);
        connect(host, &MenuHost::showHelpRequested, this, &Application::showHelp);
        connect(host, &MenuHost::showAboutRequested, this, &Application::showAbout);
        connect(host, &MenuHost::browsePictureRequested, this, &Application::browsePicture);
        m_menuHost->load();
    }

    // A place on no screen (a monitor since unplugged) is pulled back to where the whole clock
    // shows; the stored value changes only at the next save.
    const QPoint saved(twipsToPixels(m_app.settings.frmleft), twipsToPixels(m_app.settings.frmtop));
    const QList<QRect> screens = screenRects();
    clock.move(screens.isEmpty() ? saved : fitOnScreens(saved, clock.size(), screens));
    clock.TM(1);
    // The clock is first mapped here, at its place and nearly transparent: a window manager may
    // pull a window shown off screen back into view, which would flash the clock in a corner.
    if (!clock.isVisible()) {
        clock.show();
        platform::skipTaskbarAndPager(&clock);
    }
    m_fader->startFadeIn();
    clock.buildFace();
    clock.Timer1_Timer();
    clock.loadBackgroundPicture();
}

void Application::RefreshA()
{
    m_menuHost.reset(); // its unload removes the tray icon
    load();
}

void Application::watchScreen(const platform::ScreenState &screen, platform::Presence &presence)
{
    connect(&screen, &platform::ScreenState::hiddenChanged, m_clock.get(),
            &ClockWindow::setScreenHidden);
    m_clock->setScreenHidden(screen.isHidden());
    connect(&screen, &platform::ScreenState::hiddenChanged, this, &Application::setSoundUnseen);
    setSoundUnseen(screen.isHidden());
    m_health->watch(screen, presence);
}

void Application::setSoundUnseen(bool hidden)
{
    m_screenHidden = hidden;
    // The output changes first: on the way back the long buffer's tail is dropped before the
    // alert's tick takes over again.
    AudioDevice::setBuffering(hidden ? AudioDevice::Buffering::Frugal
                                     : AudioDevice::Buffering::Prompt);
    if (m_alarmAlert)
        m_alarmAlert->setScreenHidden(hidden);
}

void Application::wallClockJumped()
{
    m_clock->wallClockJumped();
    m_health->recheck();
}

void Application::prepareWhileIdle()
{
    if (m_preparation)
        return;
    m_preparation = new IdlePreparation(this);
    // The first text the program draws makes Qt read the font configuration and list the fonts,
    // the slowest part of a first opening. The fonts' faces are left to the first opening: loaded
    // here they would hold some ten megabytes for a run in which nothing opens.
    m_preparation->add([] { QFontDatabase::families(); });
    m_preparation->add([this] {
        if (!m_menuHost)
            return;
        QMenu *menu = m_menuHost->menu().menu();
        QList<QMenu *> menus = menu->findChildren<QMenu *>();
        menus.prepend(menu);
        for (QMenu *each : std::as_const(menus)) {
            each->ensurePolished();
            each->createWinId();
        }
    });
    // The start-up's code (the libraries' set-up, the face's first build, the steps above) has
    // run for good; the clock faults back in the little it runs each second.
    m_preparation->add([] { platform::dropCleanLibraryPages(); });
    // After the fade-in, whose steps come every few milliseconds.
    if (m_fader->isFadingIn())
        connect(m_fader, &Fader::fadeInFinished, m_preparation, &IdlePreparation::start,
                Qt::SingleShotConnection);
    else
        m_preparation->start();
}

void Application::QueryUnload()
{
    // The fade-out counts HowTM down, so a second save would store a faded alpha.
    if (m_exitBegun || !m_menuHost)
        return;
    m_exitBegun = true;
    SaveSettings(m_app);
    m_menuHost->RemoveTrayIcon();
    m_fader->startFadeOut();
}

void Application::tellSaveFailed(const SettingsStore::WriteFailure &failure)
{
    const QString text = saveFailureMessage(m_app.store.path(), failure);
    qWarning("%s (%s)", qUtf8Printable(text), qUtf8Printable(failure.detail));
    // The exit goes on whatever the person answers, and a box at log-off would hold the session:
    // the exit save's failure goes to the log only.
    if (!m_exitBegun)
        MessageBox::information(nullptr, text, tr("提示"));
}

void Application::ShowAlarmAlert(const QString &time, const QString &message)
{
    AlertWindow &alert = showAlarmWindow(tr("%1的闹钟").arg(time), message);
    // The first play of a run loads the sound stack: the window is mapped before that. An alert
    // answered in the meantime (a snooze or a dismissal from the bus in the same turn) stays
    // quiet: its loop would otherwise sound on behind no window.
    QTimer::singleShot(0, &alert, [this, &alert] {
        if (!alert.isLoaded() || alert.Played)
            return;
        takeAlarmSound();
        alert.Play();
    });
}

void Application::ShowMissedAlarmAlert(const QString &time, const QString &message)
{
    // No Play(): a sound long after the alarm's minute would only startle.
    showAlarmWindow(tr("%1的闹钟(已错过)").arg(time), message);
}

AlertWindow &Application::showAlarmWindow(const QString &caption, const QString &message)
{
    if (!m_alarmAlert) {
        m_alarmAlert = std::make_unique<AlertWindow>(m_app, *m_clock, AlertWindow::Kind::Alarm);
        m_alarmAlert->LastPos = m_alarmLastPos;
        connect(m_alarmAlert.get(), &AlertWindow::snoozeRequested, this, &Application::snoozeAlarm);
        m_alarmAlert->setScreenHidden(m_screenHidden);
        connect(m_alarmAlert.get(), &AlertWindow::unloaded, this, &Application::hideAssistant);
        connect(m_alarmAlert.get(), &AlertWindow::unloaded, this, &Application::windowClosed);
    }
    m_alarmAlert->showAlert();
    m_alarmAlert->setCaption(caption);
    m_alarmAlert->setMessage(message);
    return *m_alarmAlert;
}

void Application::takeAlarmSound()
{
    // The alert opens the program's sound at each opening; an alarm with a sound of its own
    // swaps it in for this opening.
    const std::optional<Alarm> &ringing = m_scheduler->ringingAlarm();
    if (!ringing || ringing->sound.isEmpty() || ringing->sound == m_app.settings.SoundFile)
        return;
    m_app.sound.close();
    if (m_app.sound.open(ringing->sound))
        return;
    qWarning("tolvane: the alarm's sound %s cannot be played; the program's sound plays instead",
             qUtf8Printable(ringing->sound));
    m_app.sound.openUnchecked(m_app.settings.SoundFile);
}

bool Application::snoozeAlarm()
{
    if (!m_alarmAlert || !m_alarmAlert->isVisible())
        return false;
    m_scheduler->snooze(TimeSource::current().now(), storedSnoozeMinutes(m_app.store));
    m_alarmAlert->close(); // stops the sound and acknowledges, as its own buttons do
    return true;
}

bool Application::dismissAlarm()
{
    if (!m_alarmAlert || !m_alarmAlert->isVisible())
        return false;
    m_scheduler->dismiss();
    m_alarmAlert->close();
    return true;
}

AlarmReply Application::answerAlarmRequest(const AlarmRequest &request)
{
    switch (request.action) {
    case AlarmRequest::Action::Snooze:
    case AlarmRequest::Action::Dismiss: {
        const bool done =
            request.action == AlarmRequest::Action::Snooze ? snoozeAlarm() : dismissAlarm();
        if (!done)
            return {1, QString(), tr("没有正在响的闹钟")};
        return {};
    }
    case AlarmRequest::Action::Add:
    case AlarmRequest::Action::Remove:
    case AlarmRequest::Action::List:
        break;
    }
    const AlarmReply reply =
        AlarmCommand::applyToStore(m_app.store, request, TimeSource::current().now());
    if (reply.status == 0 && request.action != AlarmRequest::Action::List)
        alarmsChanged();
    return reply;
}

void Application::alarmsChanged()
{
    reloadAlarmTable(m_app.store, m_app.alarms);
    if (m_alarmList)
        m_alarmList->LoadAlmItem();
}

void Application::hideAssistant()
{
    m_health->hideAgent();
}

void Application::windowClosed()
{
    m_releaseTimer->start();
}

void Application::releaseWhatClosedWindowsLoaded()
{
    if ((m_alarmAlert && m_alarmAlert->isVisible()) || m_alarmList)
        return;
    if (!m_health->releaseAgent()) {
        if (m_health->openAlerts().isEmpty())
            m_releaseTimer->start(); // the character is still on its way out
        return;
    }
    // The alarm's window goes too (its text holds the font engines); the next alarm loads it
    // anew, with the sound position it last read.
    if (m_alarmAlert) {
        m_alarmLastPos = m_alarmAlert->LastPos;
        m_alarmAlert.reset();
    }
    platform::releaseCaches();
}

AlarmListWindow *Application::alarmList() const
{
    return m_alarmList;
}

void Application::showAlarmList()
{
    if (!m_alarmList) {
        m_alarmList = new AlarmListWindow(m_app);
        connect(m_alarmList, &AlarmListWindow::chooseSoundRequested, this,
                &Application::chooseAlarmSound);
        connect(m_alarmList, &QObject::destroyed, this, &Application::windowClosed);
    }
    m_alarmList->showList();
}

ConfigDialog *Application::showConfig()
{
    if (!m_config)
        m_config = new ConfigDialog(m_app, *m_clock);
    showWindow(m_config);
    return m_config;
}

void Application::chooseAlarmSound()
{
    showConfig()->isButton4_Click();
}

void Application::browsePicture()
{
    showConfig()->isButton3_Click();
}

void Application::showColors()
{
    if (!m_colors)
        m_colors = new ColorDialog(m_app, *m_clock);
    showWindow(m_colors);
}

void Application::showHelp()
{
    if (!m_help)
        m_help = new HelpWindow(m_app.programFolder);
    showWindow(m_help);
}

void Application::showWindow(QWidget *window)
{
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Application::loadAboutWindow()
{
    if (!m_about) {
        m_about = new AboutWindow(platform::homePageUrl().toString());
        connect(m_about, &AboutWindow::homePageRequested, this, [] { OpenHomePage(); });
    }
}

void Application::showAbout()
{
    loadAboutWindow();
    showWindow(m_about);
}

void Application::popUpMenu(const QPoint &globalPos)
{
    if (m_menuHost)
        m_menuHost->popUpMenu(globalPos);
}
