#pragma once

#include "app/AlarmCommand.h"
#include "core/SettingsStore.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AboutWindow;
class AlarmListWindow;
class AlarmScheduler;
class AlertWindow;
class AppContext;
class ClockWindow;
class ColorDialog;
class ConfigDialog;
class HelpWindow;
class ExitRequests;
class HealthWindow;
class Fader;
class IdlePreparation;
class MenuHost;
class QTimer;
class QWidget;
namespace platform {
class Presence;
class ScreenState;
} // namespace platform

// Puts the running program together (the start-up sequence), rebuilds it after a settings
// change, and takes it down on any close request: save, fade out, end.
class Application : public QObject
{
    Q_OBJECT

public:
    // After the last alert or the alarm list closed: the character's farewell and the sound
    // stack's own closing (AudioDevice::kIdleCloseMs) are over by then.
    static constexpr int kReleaseAfterCloseMs = 5000;

    explicit Application(AppContext &app, QObject *parent = nullptr);
    ~Application() override;

    // The start-up sequence after the single-instance check, in its fixed order.
    void load();
    // The reload after a settings change: the host window goes and the whole sequence runs again.
    void RefreshA();
    // Every close request ends here: the settings are saved, the tray icon removed and the clock
    // fades out; the program ends when the fade-out is over. Only the first request counts:
    // every later one, during the fade-out or after it, is ignored.
    void QueryUnload();

    ClockWindow &clock() const { return *m_clock; }
    MenuHost *menuHost() const { return m_menuHost.get(); }
    Fader &fader() const { return *m_fader; }
    // The alarm's one alert window, from an alarm's showing until kReleaseAfterCloseMs after it
    // closed.
    AlertWindow *alarmAlert() const { return m_alarmAlert.get(); }
    // The alarm list window while it is open.
    AlarmListWindow *alarmList() const;

    // The windows the menu and the alarm list open, each brought back when it is open already.
    ConfigDialog *showConfig();
    void showColors();
    void showHelp();
    void showAbout();
    // The clock settings dialog's picture browse, and its sound browse ("选择声音").
    void browsePicture();
    void chooseAlarmSound();
    // The ringing alarm's alert, for its window and the session bus: snoozeAlarm() puts the
    // alarm off by SnoozeMinutes of the settings (10 unless set) and closes the alert;
    // dismissAlarm() closes it. False when no alarm alert is showing.
    bool snoozeAlarm();
    bool dismissAlarm();
    AlarmScheduler &scheduler() const { return *m_scheduler; }
    // A request of the alarm commands, sent to the running clock over the session bus.
    AlarmReply answerAlarmRequest(const AlarmRequest &request);
    // The alarms were changed in the store (by the scheduler, or from the command line through
    // the bus): the table is rebuilt from it and the list window, if open, shows them.
    void alarmsChanged();

    // The hidden host of the health alerts, for the whole run.
    HealthWindow &healthWindow() const { return *m_health; }

    // The clock follows `screen`: while nobody can see the screen it paints nothing and wakes
    // only for the alarms. The health alerts follow it and `presence`: they wait while nobody
    // can see them or the person is busy, and count the work between the person's breaks. An
    // alarm's sound goes on unseen with the least wake-ups: the audio output takes its frugal
    // buffers and the mixer repeats the sound by itself.
    void watchScreen(const platform::ScreenState &screen, platform::Presence &presence);
    // The wall clock jumped (set, or left behind by a sleep): every wait for a wall-clock moment
    // is measured again, and what came due in the meantime comes now.
    void wallClockJumped();
    // Once the clock shows: does while nobody waits what the first opening of the menu and of
    // the windows would otherwise do while the person waits (the font set-up above all).
    void prepareWhileIdle();

signals:
    // The fade-out is over; the event loop is to end.
    void finished();

private:
    // Sound for a screen that nobody can see, or for one seen again.
    void setSoundUnseen(bool hidden);
    // A save failed after the one before it succeeded: the person is told once, where and why.
    void tellSaveFailed(const SettingsStore::WriteFailure &failure);
    void ShowAlarmAlert(const QString &time, const QString &message);
    void ShowMissedAlarmAlert(const QString &time, const QString &message);
    // Before the alert's sound starts: the ringing alarm's own sound, or the program's when it
    // has none or it cannot be played.
    void takeAlarmSound();
    // The alarm's one alert window, loaded and shown, with its caption and message set.
    AlertWindow &showAlarmWindow(const QString &caption, const QString &message);
    void hideAssistant();
    // An alert or the alarm list closed: once none is open, what they loaded (the character, the
    // alarm's window, the toolkit's text engines and picture cache) is let go a moment later.
    void windowClosed();
    void releaseWhatClosedWindowsLoaded();
    void showAlarmList();
    static void showWindow(QWidget *window);
    void popUpMenu(const QPoint &globalPos);
    // The About window is loaded, hidden, whenever the tray icon is added, since the icon is
    // its; the menu shows it.
    void loadAboutWindow();

    AppContext &m_app;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    std::unique_ptr<ClockWindow> m_clock;
    std::unique_ptr<MenuHost> m_menuHost;
    Fader *m_fader = nullptr;
    std::unique_ptr<AlertWindow> m_alarmAlert;
    // The alarm window's LastPos while it is not loaded.
    qint32 m_alarmLastPos = 0;
    // Each deletes itself when closed.
    QPointer<AlarmListWindow> m_alarmList;
    QPointer<ConfigDialog> m_config;
    QPointer<ColorDialog> m_colors;
    QPointer<HelpWindow> m_help;
    QPointer<AboutWindow> m_about;
    // Declared after the clock: its alert windows go before the clock they were placed with.
    std::unique_ptr<HealthWindow> m_health;
    ExitRequests *m_exitRequests;
    IdlePreparation *m_preparation = nullptr;
    QTimer *m_releaseTimer;
    bool m_exitBegun = false;
    bool m_screenHidden = false;
};
