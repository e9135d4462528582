#include "alarms/HealthWindow.h"

#include "alarms/AlertWindow.h"
#include "assistant/Assistant.h"
#include "assistant/CharacterFile.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "core/TimeSource.h"
#include "core/Twips.h"
#include "core/WallClockTicks.h"
#include "platform/Presence.h"
#include "platform/ScreenState.h"

#include <QDir>
#include <QTimer>

#include <algorithm>

HealthWindow::HealthWindow(AppContext &app, ClockWindow &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_app(app), m_clock(clock),
      m_timer1(new QTimer(this)), m_idleTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmHhlp"));
    setWindowTitle(tr("忠告"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(twipsRect(245745, 245745, 1530, 525));
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    // A coarse timer may come late by a twentieth of its wait: minutes, on an hour's wait.
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &HealthWindow::Timer1_Timer);
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        if (m_presence)
            m_presence->askIdle();
    });
}

HealthWindow::~HealthWindow()
{
    for (const QPointer<AlertWindow> &alert : std::as_const(m_alerts))
        delete alert.data();
}

void HealthWindow::load()
{
    if (m_loaded) {
        recheck(); // a reload follows a change of the settings
        return;
    }
    m_loaded = true;
    // A system that slept before the program started resumed at a moment unknown: the count
    // starts with the program rather than with a start that lies before the sleep.
    const TimeSource &time = TimeSource::current();
    m_sleptMs = time.sleptMs();
    if (m_sleptMs > kSleepSlackMs)
        m_work.resumed(time.uptimeMs());
    // The first check comes a moment after start-up, as it always has: an alert then would take
    // the screen from the clock that is just fading in.
    m_timer1->start(kFirstCheckMs);
}

void HealthWindow::recheck()
{
    if (m_loaded)
        m_timer1->start(0);
}

void HealthWindow::watch(const platform::ScreenState &screen, platform::Presence &presence)
{
    m_screen = &screen;
    m_presence = &presence;
    connect(&screen, &platform::ScreenState::hiddenChanged, this,
            &HealthWindow::screenHiddenChanged);
    connect(&presence, &platform::Presence::busyChanged, this, [this](bool busy) {
        if (!busy)
            recheck();
    });
    connect(&presence, &platform::Presence::idleAnswered, this, &HealthWindow::idleAnswered);
    if (screen.isHidden())
        screenHiddenChanged(true);
}

bool HealthWindow::mayShow() const
{
    return !(m_screen && m_screen->isHidden()) && !(m_presence && m_presence->isBusy());
}

void HealthWindow::screenHiddenChanged(bool hidden)
{
    const qint64 uptime = TimeSource::current().uptimeMs();
    if (hidden) {
        // The pause began at the last input, which the answer brings; until then, now.
        m_work.away(uptime);
        m_idleTimer->stop();
    } else {
        m_work.back(uptime);
        recheck();
    }
    if (AgentCharacter)
        AgentCharacter->setPaused(hidden);
    if (m_presence)
        m_presence->askIdle();
}

void HealthWindow::idleAnswered(qint64 idleMs)
{
    if (idleMs < 0)
        return; // nothing tells the idle time: the screen's state alone marks the pauses
    const qint64 lastInput = TimeSource::current().uptimeMs() - idleMs;
    if (m_screen && m_screen->isHidden()) {
        // The lock's pause; its end is the screen's return.
        m_work.away(lastInput);
        return;
    }
    if (idleMs >= HealthRules::BreakMs) {
        m_work.away(lastInput);
        m_idleTimer->start(kAwayPollMs);
        return;
    }
    if (m_work.awaySinceMs >= 0 && lastInput > m_work.awaySinceMs) {
        m_work.back(lastInput);
        recheck();
    }
    // Asked again when the pause would become a break if no input comes meanwhile.
    m_idleTimer->start(int(HealthRules::BreakMs - idleMs) + wallclock::kLagMs);
}

void HealthWindow::noteResume(qint64 uptimeMs)
{
    const qint64 slept = TimeSource::current().sleptMs();
    if (slept > m_sleptMs + kSleepSlackMs)
        m_work.resumed(uptimeMs);
    m_sleptMs = std::max(m_sleptMs, slept);
}

void HealthWindow::Timer1_Timer()
{
    const TimeSource &time = TimeSource::current();
    const bool enabled = m_app.settings.EnableHealthHelp;
    const qint64 uptime = time.uptimeMs();
    noteResume(uptime);
    const qint64 work = HealthRules::continuousWorkMs(uptime, m_work);
    const auto alert = m_rules.check(enabled, time.now().time(), work, mayShow());
    // Armed before the alert opens, from the moment the rules were applied.
    const qint64 next = HealthRules::msToNextCheck(enabled, time.now(), work);
    if (next >= 0)
        m_timer1->start(int(next));
    else
        m_timer1->stop();
    if (alert)
        Alert(alert->title, alert->message);
    // The idle time is first asked for once the program has settled.
    if (m_presence && !m_idleAsked) {
        m_idleAsked = true;
        m_presence->askIdle();
    }
}

void HealthWindow::Alert(const QString &title, const QString &message)
{
    // A window of its own for each alert, so one left open over the hour stays; no sound.
    auto *alert = new AlertWindow(m_app, m_clock);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &AlertWindow::unloaded, this, &HealthWindow::hideAgent);
    connect(alert, &AlertWindow::unloaded, this, &HealthWindow::alertClosed);
    alert->setCaption(title);
    alert->setMessage(message);
    alert->showAlert();
    alert->setWindowTitle(tr("助手提示"));
    SetTopmost(m_clock, alert, true);
    m_alerts.removeAll(nullptr);
    m_alerts.append(alert);

    Assistant *character = agent();
    if (!character)
        return;
    character->Show();
    character->setSoundEffectsOn(true);
    // The character's top-left corner goes 100 pixels to the left of the alert, level with its
    // top.
    const QPoint corner = alert->frameGeometry().topLeft();
    character->MoveTo(corner.x() - 100, corner.y(), 5);
    character->Play(QStringLiteral("Acknowledge"));
    character->Speak(tr("那确实！"));
    character->Play(QStringLiteral("Suggest"));
    character->Speak(tr("快去休息吧!"));
}

QList<AlertWindow *> HealthWindow::openAlerts() const
{
    QList<AlertWindow *> open;
    for (const QPointer<AlertWindow> &alert : m_alerts)
        if (alert && alert->isVisible())
            open.append(alert.data());
    return open;
}

Assistant *HealthWindow::agent()
{
    // Read at the first alert, not at start-up: the character holds its pictures for the rest
    // of the run, which a run without a health alert need not pay for.
    if (!m_agentRead) {
        m_agentRead = true;
        AgentCharacter = Assistant::Load(
            QDir(m_app.programFolder).filePath(QLatin1String(CharacterFile::kFileName)));
        if (AgentCharacter && m_screen)
            AgentCharacter->setPaused(m_screen->isHidden());
    }
    return AgentCharacter.get();
}

bool HealthWindow::releaseAgent()
{
    if (!openAlerts().isEmpty() || (AgentCharacter && AgentCharacter->isShown()))
        return false;
    AgentCharacter.reset();
    m_agentRead = false;
    return true;
}

void HealthWindow::hideAgent()
{
    if (AgentCharacter)
        AgentCharacter->Hide();
}
