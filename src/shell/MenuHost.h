#pragma once

#include <QWidget>

#include <functional>

class AppContext;
class ClockWindow;
class QTimer;

// The hidden host window: it will own the tray icon and the pop-up menu, and it owns the two
// timers that fade the clock in at start and out at exit. It is never shown.
class MenuHost : public QWidget
{
    Q_OBJECT

public:
    MenuHost(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);
    ~MenuHost() override;

    // The load: puts the clock in its layer, adds the tray icon, applies start-with-system.
    void load();

    void startFadeIn();
    void startFadeOut();
    bool isFadingIn() const;
    bool isFadingOut() const;

    void Timer1_Timer(); // fade-in tick
    void Timer2_Timer(); // fade-out tick

    // Call points for the notification-area icon.
    void AddTrayIcon();
    void RemoveTrayIcon();

    qint16 FadeInLevel = 0;

    // Shows the hidden health window; called by the load, at every start-up and reload.
    std::function<void()> ShowHealthWindow;

signals:
    // The fade-out is over: the program is to end now.
    void fadeOutFinished();

private:
    AppContext &m_app;
    ClockWindow &m_clock;
    QTimer *m_timer1;
    QTimer *m_timer2;
};
