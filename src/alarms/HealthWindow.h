#pragma once

#include "alarms/HealthRules.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class AlertWindow;
class AppContext;
class Assistant;
class ClockWindow;
class QTimer;

// The never-seen host of the health alerts: it applies the health rules at each moment that can
// bring an alert (a new hour, the uptime reaching its limit) and, when one is due, opens a new
// alert window (without sound) to which the assistant character walks up and speaks. It is
// loaded once, at start-up, and stays for the whole run; it is never mapped on the screen.
class HealthWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstCheckMs = 2000;

    HealthWindow(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);
    ~HealthWindow() override;

    // The host window "shows" it at start-up and at every reload: the first time the rules are
    // first applied kFirstCheckMs later; at a reload, which follows a change of the settings,
    // they are applied anew at once.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Applies the rules as soon as the program is idle and measures the wait for the next moment
    // again: after a change of the setting, of the wall clock, or a wake from sleep.
    void recheck();

    // The health timer's tick: applies the rules with the setting of the moment, then arms
    // Timer1, single-shot, for the next moment that can bring an alert.
    void Timer1_Timer();
    // Opens one health alert and sends the character to it.
    void Alert(const QString &title, const QString &message);
    // Hides the character, if there is one. Every alert window calls it when it closes.
    void hideAgent();
    // The health alert windows still open, oldest first.
    QList<AlertWindow *> openAlerts() const;

    QTimer *timer() const { return m_timer1; }
    HealthRules &rules() { return m_rules; }

    // The character beside the program, read from its file at the first call (the first alert);
    // null when its file is missing or broken, and then the alerts show alone.
    Assistant *agent();
    // Null until agent() has read it.
    std::unique_ptr<Assistant> AgentCharacter;

private:
    AppContext &m_app;
    ClockWindow &m_clock;
    QTimer *m_timer1;
    HealthRules m_rules;
    bool m_loaded = false;
    bool m_agentRead = false;
    // Closed alerts delete themselves; those still open go with this window.
    QList<QPointer<AlertWindow>> m_alerts;
};
