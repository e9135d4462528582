#include "alarms/HealthWindow.h"

#include "alarms/AlertWindow.h"
#include "assistant/Assistant.h"
#include "assistant/CharacterFile.h"
#include "clock/Placement.h"
#include "core/AppContext.h"
#include "core/TimeSource.h"
#include "core/Twips.h"

#include <QDir>
#include <QTimer>

HealthWindow::HealthWindow(AppContext &app, ClockWindow &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_app(app), m_clock(clock),
      m_timer1(new QTimer(this))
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
    // The first check comes a moment after start-up, as it always has: an alert then would take
    // the screen from the clock that is just fading in.
    m_timer1->start(kFirstCheckMs);
}

void HealthWindow::recheck()
{
    if (m_loaded)
        m_timer1->start(0);
}

void HealthWindow::Timer1_Timer()
{
    const TimeSource &time = TimeSource::current();
    const bool enabled = m_app.settings.EnableHealthHelp;
    const auto alert = m_rules.check(enabled, time.now().time(), time.uptimeMs());
    // Armed before the alert opens, from the moment the rules were applied.
    const qint64 next = HealthRules::msToNextCheck(enabled, time.now(), time.uptimeMs());
    if (next >= 0)
        m_timer1->start(int(next));
    else
        m_timer1->stop();
    if (alert)
        Alert(alert->title, alert->message);
}

void HealthWindow::Alert(const QString &title, const QString &message)
{
    // A window of its own for each alert, so one left open over the hour stays; no sound.
    auto *alert = new AlertWindow(m_app, m_clock);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &AlertWindow::unloaded, this, &HealthWindow::hideAgent);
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
    }
    return AgentCharacter.get();
}

void HealthWindow::hideAgent()
{
    if (AgentCharacter)
        AgentCharacter->Hide();
}
