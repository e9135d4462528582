#pragma once

#include <QObject>

#include <memory>

class AlarmScheduler;
class AlertWindow;
class AppContext;
class ClockWindow;
class ExitRequests;
class MenuHost;

// Puts the running program together (the start-up sequence), rebuilds it after a settings
// change, and takes it down on any close request: save, fade out, end.
class Application : public QObject
{
    Q_OBJECT

public:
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
    // The alarm's one alert window, once an alarm has been shown.
    AlertWindow *alarmAlert() const { return m_alarmAlert.get(); }

signals:
    // The fade-out is over; the event loop is to end.
    void finished();

private:
    void ShowAlarmAlert(const QString &time, const QString &message);
    void hideAssistant();
    void popUpMenu(const QPoint &globalPos);

    // The windows that the menu opens, one call point each.
    void showAlarmList();
    void showConfig();
    void showColours();
    void showHelp();
    void showAbout();
    void browsePicture();

    AppContext &m_app;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    std::unique_ptr<ClockWindow> m_clock;
    std::unique_ptr<MenuHost> m_menuHost;
    std::unique_ptr<AlertWindow> m_alarmAlert;
    ExitRequests *m_exitRequests;
    bool m_exitBegun = false;
};
