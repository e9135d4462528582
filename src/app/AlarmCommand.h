#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct Alarm;
class SettingsStore;

// A request about the alarms, from the command line or the session bus.
struct AlarmRequest
{
    enum class Action
    {
        Add,
        List,
        Remove,
        Snooze,
        Dismiss,
    };
    Action action = Action::List;
    QString time;    // Add, Remove: as given ("7:05" or "07:05")
    QString days;    // Add: as --days takes it; empty is every day
    QString sound;   // Add: an absolute path; empty is the program's sound
    QString message; // Add

    bool operator==(const AlarmRequest &) const = default;
};

// What a request came to: status 0 done, with `output` for standard output; 1 refused (no such
// alarm, none ringing, a save that failed, a time taken); 2 bad input. `error` says why.
struct AlarmReply
{
    int status = 0;
    QString output;
    QString error;
};

// The alarm commands: `tolvane --add-alarm`, `--list-alarms`, `--remove-alarm`, `--snooze`,
// `--dismiss`. A running clock takes them over the session bus; with none running, the command
// changes the store file itself and ends. Either way the same rules apply (applyToStore).
class AlarmCommand
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCommand)

public:
    // Adds, lists or removes in `store` (the running clock's, or the file's when none runs), as
    // at `now`; nothing is stored when the request is refused.
    static AlarmReply applyToStore(SettingsStore &store, const AlarmRequest &request,
                                   const QDateTime &now);
    // Runs a request of the command line: through the running clock, else on the store file.
    static AlarmReply run(const AlarmRequest &request);

    // The request as a call of the bus service's methods, and back; nullopt for a call that is
    // no request.
    static QString busMethod(const AlarmRequest &request);
    static QStringList busArguments(const AlarmRequest &request);
    static std::optional<AlarmRequest> fromBusCall(const QString &method,
                                                   const QStringList &arguments);

    // One alarm as --list-alarms prints it: time, days, "on" or "off", the snooze's minute or
    // "-", the sound or "-", and the message, separated by tabs; a backslash, tab or line break
    // in the message or the sound is written as \\, \t, \r, \n.
    static QString listLine(const Alarm &alarm);
};
