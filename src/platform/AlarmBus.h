#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// What an alarm request came to: status 0 done (with `output` to print), 1 refused (the store
// could not be written, no such alarm, no alarm ringing), 2 bad input; `error` says why.
struct AlarmBusAnswer
{
    int status = 0;
    QString output;
    QString error;
};

// The running clock's alarms on the session bus: the service named by the application id
// (org.tolvane.Tolvane), object /org/tolvane/Tolvane, interface org.tolvane.Tolvane.Alarms. Each
// method returns the text a command would print; a refusal is an error reply whose name tells
// bad input (org.tolvane.Tolvane.Error.BadInput) from any other (org.tolvane.Tolvane.Error.Failed).
// What the methods do is the handler's: it gets the method's name and arguments.
class AlarmBusService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tolvane.Tolvane.Alarms")

public:
    using Handler =
        std::function<AlarmBusAnswer(const QString &method, const QStringList &arguments)>;
    explicit AlarmBusService(Handler handler, QObject *parent = nullptr);
    ~AlarmBusService() override;

    // Takes the name on the session bus; false, and the program runs on without it, when there
    // is no bus or another process holds the name.
    bool start();

public slots:
    // `days` as the command line takes it ("" daily, "mon-fri", "once", "2026-12-24"); `sound` an
    // absolute path or "" for the program's sound.
    Q_SCRIPTABLE QString AddAlarm(const QString &time, const QString &days, const QString &sound,
                                  const QString &message);
    // One line per alarm, as `tolvane --list-alarms` prints them.
    Q_SCRIPTABLE QString ListAlarms();
    Q_SCRIPTABLE QString RemoveAlarm(const QString &time);
    Q_SCRIPTABLE QString Snooze();
    Q_SCRIPTABLE QString Dismiss();

private:
    QString answer(const QString &method, const QStringList &arguments);

    Handler m_handler;
    bool m_registered = false;
};

// Calls `method` of a running clock's alarm service. nullopt when no clock answers on the
// session bus (no bus, or nobody holds the name).
std::optional<AlarmBusAnswer> callRunningClock(const QString &method, const QStringList &arguments);

} // namespace platform
