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
namespace platform {
class Presence;
class ScreenState;
} // namespace platform

// The never-seen host of the health alerts: it applies the health rules at each moment that can
// bring an alert (a new hour, the continuous work reaching its limit) and, when one is due, opens
// a new alert window (without sound) to which the assistant character walks up and speaks. It is
// loaded once, at start-up, and stays for the whole run; it is never mapped on the screen.
//
// It counts the person's continuous work from the system's start, the last resume and the end of
// the last break: a pause of ten minutes or more with the screen hidden (locked, screen saver) or
// without input, which it learns by asking for the idle time just when a pause would become a
// break, and once a minute during one. While the screen is hidden or the person is busy (a
// full-screen window, do-not-disturb) an alert that falls due waits, and the character rests.
class HealthWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFirstCheckMs = 2000;
    // How often the idle time is asked for while a break goes on: the break's end is known to
    // within this much.
    static constexpr int kAwayPollMs = 60 * 1000;
    // A growth of the time asleep by more than this is a resume, not the clocks' read-out jitter.
    static constexpr qint64 kSleepSlackMs = 1000;

    HealthWindow(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);
    ~HealthWindow() override;

    // The host window "shows" it at start-up and at every reload: the first time the rules are
    // first applied kFirstCheckMs later; at a reload, which follows a change of the settings,
    // they are applied anew at once.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Follows who can see the screen and whether the person may be disturbed; unset, the alerts
    // show whenever they fall due and the work counts from the start and the last resume.
    void watch(const platform::ScreenState &screen, platform::Presence &presence);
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
    // Lets the character go, with its pictures and sounds, while no health alert is open and it
    // is out of sight; the next alert reads it again. False while it is still needed or shown.
    bool releaseAgent();

    QTimer *timer() const { return m_timer1; }
    // Armed for the next question for the idle time while there is a source to answer it.
    QTimer *idleTimer() const { return m_idleTimer; }
    const HealthRules::Work &work() const { return m_work; }
    // Whether an alert that falls due now is shown: nobody is kept from seeing it or busy.
    bool mayShow() const;
    HealthRules &rules() { return m_rules; }

    // The character beside the program, read from its file at the first call (the first alert);
    // null when its file is missing or broken, and then the alerts show alone.
    Assistant *agent();
    // Null until agent() has read it.
    std::unique_ptr<Assistant> AgentCharacter;

signals:
    // A health alert window has closed.
    void alertClosed();

private:
    void screenHiddenChanged(bool hidden);
    void idleAnswered(qint64 idleMs);
    // A resume since the last look (the time asleep grew) starts the count again.
    void noteResume(qint64 uptimeMs);

    AppContext &m_app;
    ClockWindow &m_clock;
    QTimer *m_timer1;
    QTimer *m_idleTimer;
    HealthRules m_rules;
    HealthRules::Work m_work;
    qint64 m_sleptMs = 0;
    const platform::ScreenState *m_screen = nullptr;
    platform::Presence *m_presence = nullptr;
    bool m_idleAsked = false;
    bool m_loaded = false;
    bool m_agentRead = false;
    // Closed alerts delete themselves; those still open go with this window.
    QList<QPointer<AlertWindow>> m_alerts;
};
