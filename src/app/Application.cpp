#include "app/Application.h"

#include "alarms/AlarmScheduler.h"
#include "alarms/AlertWindow.h"
#include "app/ExitRequests.h"
#include "clock/ClockWindow.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "core/Twips.h"
#include "platform/DesktopLayer.h"
#include "shell/MenuHost.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}
} // namespace

Application::Application(AppContext &app, QObject *parent)
    : QObject(parent), m_app(app), m_scheduler(std::make_unique<AlarmScheduler>(app.alarms)),
      m_clock(std::make_unique<ClockWindow>(app)), m_exitRequests(new ExitRequests(this))
{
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
}

Application::~Application()
{
    m_app.clockPosition = nullptr;
}

void Application::load()
{
    ClockWindow &clock = *m_clock;
    clock.label()->hide();
    LoadSettings(m_app);

    if (!m_menuHost) {
        m_menuHost = std::make_unique<MenuHost>(m_app, clock);
        MenuHost *host = m_menuHost.get();
        connect(host, &MenuHost::fadeOutFinished, this, &Application::finished);
        connect(host, &MenuHost::showAlarmListRequested, this, &Application::showAlarmList);
        connect(host, &MenuHost::showConfigRequested, this, &Application::showConfig);
        connect(host, &MenuHost::showColoursRequested, this, &Application::showColours);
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
    m_menuHost->startFadeIn();
    clock.buildFace();
    clock.Timer1_Timer();
    clock.loadBackgroundPicture();
}

void Application::RefreshA()
{
    m_menuHost.reset(); // its unload removes the tray icon
    load();
}

void Application::QueryUnload()
{
    // The fade-out counts HowTM down, so a second save would store a faded alpha.
    if (m_exitBegun || !m_menuHost)
        return;
    m_exitBegun = true;
    SaveSettings(m_app);
    m_menuHost->RemoveTrayIcon();
    m_menuHost->startFadeOut();
}

void Application::ShowAlarmAlert(const QString &time, const QString &message)
{
    if (!m_alarmAlert) {
        m_alarmAlert = std::make_unique<AlertWindow>(m_app, *m_clock);
        connect(m_alarmAlert.get(), &AlertWindow::unloaded, this, &Application::hideAssistant);
    }
    m_alarmAlert->showAlert();
    m_alarmAlert->setCaption(time + QStringLiteral("的闹钟"));
    m_alarmAlert->setMessage(message);
    m_alarmAlert->Play();
}

void Application::hideAssistant()
{
    // The assistant character of the health alerts is hidden here once it exists.
}

void Application::showAlarmList()
{
    // The alarm list window opens here once it exists.
}

void Application::showConfig()
{
    // The clock settings dialog frmConfig opens here, modeless, once it exists.
}

void Application::showColours()
{
    // The colour dialog frmCClr opens here, modeless, once it exists.
}

void Application::showHelp()
{
    // The help window frmhelp opens here, modeless, once it exists.
}

void Application::showAbout()
{
    // The About window frmAbout opens here, modeless, once it exists, and its notice label is
    // set again after it shows.
}

void Application::browsePicture()
{
    // The settings dialog frmConfig opens here once it exists: shown modeless, pending events
    // processed nine times, then its picture browse runs as if its browse button was clicked.
}

void Application::popUpMenu(const QPoint &globalPos)
{
    if (m_menuHost)
        m_menuHost->popUpMenu(globalPos);
}
