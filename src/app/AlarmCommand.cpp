/*
 * Carries out the alarm requests. run first offers each request to a running clock over the bus,
 * and otherwise opens the default store file. applyToStore checks the time, days and sound, then
 * changes the alarm list through changeStoredAlarms, whose callback both makes the change and
 * returns whether anything changed. busMethod and busArguments turn a request into a bus call, and
 * fromBusCall turns a call back by asking them, so method names and argument counts are kept in
 * one place.
 */
#include "app/AlarmCommand.h"

#include "alarms/AlarmTimeText.h"
#include "core/AlarmSection.h"
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "core/TimeSource.h"
#include "platform/AlarmBus.h"

#include <QFileInfo>

namespace {

QString escaped(const QString &text)
{
    return SettingsStore::escape(text);
}

AlarmReply refused(int status, const QString &why)
{
    return {status, QString(), why};
}

} // namespace

QString AlarmCommand::listLine(const Alarm &alarm)
{
    // toLocalTime converts the snooze to the local zone before it is formatted to the minute.
    const QString snooze =
        alarm.snoozeUntil.isValid()
            ? alarm.snoozeUntil.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm"))
            : QStringLiteral("-");
    return QStringList{alarm.time,
                       alarm.days.toText(),
                       alarm.on ? QStringLiteral("on") : QStringLiteral("off"),
                       snooze,
                       alarm.sound.isEmpty() ? QStringLiteral("-") : escaped(alarm.sound),
                       escaped(alarm.message)}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

AlarmReply AlarmCommand::applyToStore(SettingsStore &store, const AlarmRequest &request,
                                      const QDateTime &now)
{
    using Action = AlarmRequest::Action;
    switch (request.action) {
    case Action::List: {
        store.refresh();
        QString out;
        for (const Alarm &alarm : readAlarms(store))
            out += listLine(alarm);
        return {0, out, QString()};
    }
    case Action::Snooze:
    case Action::Dismiss:
        // Only a running clock can have a ringing alarm, so against the store file alone these
        // requests always fail with status 1.
        return refused(1, tr("没有运行中的时钟，也就没有正在响的闹钟"));
    case Action::Add:
    case Action::Remove:
        break;
    }

    // The time is normalised before both Remove and Add, so "7:05" and "07:05" name the same
    // stored alarm.
    const std::optional<QString> time = alarmtime::normalise(request.time);
    if (!time)
        return refused(2, tr("时间“%1”不对，应为 时:分，如 07:30").arg(request.time));

    if (request.action == Action::Remove) {
        int removed = 0;
        const bool saved = changeStoredAlarms(store, [&](QList<Alarm> &alarms) {
            // Every alarm at that time is removed, not just the first; the callback's result tells
            // changeStoredAlarms whether the list changed.
            removed = int(alarms.removeIf([&](const Alarm &a) { return a.time == *time; }));
            return removed > 0;
        });
        // Checked before the save's result, so a request that matched no alarm is answered as such
        // whatever changeStoredAlarms returned.
        if (removed == 0)
            return refused(1, tr("%1没有闹钟").arg(*time));
        if (!saved)
            return refused(1, tr("闹钟没能保存：%1").arg(store.lastError()));
        return {};
    }

    Alarm alarm;
    alarm.time = *time;
    alarm.message = request.message;
    // An empty days field is parsed as "daily"; forNewAlarm also receives the alarm's time and
    // now.
    const QString days = request.days.isEmpty() ? QStringLiteral("daily") : request.days;
    const std::optional<AlarmDays> parsed =
        AlarmDays::forNewAlarm(days, QTime::fromString(*time, QStringLiteral("HH:mm")), now);
    if (!parsed)
        return refused(2, tr("日子“%1”不对：可以是 mon-fri、sat,sun、once 或一个未来的日期 "
                             "YYYY-MM-DD")
                              .arg(request.days));
    alarm.days = *parsed;
    if (!request.sound.isEmpty()) {
        const QFileInfo file(request.sound);
        // Only an absolute path to a readable regular file is kept; a relative path is refused
        // even when it exists from the current folder.
        if (!file.isAbsolute() || !file.isFile() || !file.isReadable())
            return refused(2, tr("声音文件“%1”读不了").arg(request.sound));
        alarm.sound = request.sound;
    }
    bool taken = false;
    // The collision test runs inside the callback against the list changeStoredAlarms supplies,
    // and the new alarm is appended only when no alarm there collides with it.
    const bool saved = changeStoredAlarms(store, [&](QList<Alarm> &alarms) {
        for (const Alarm &other : std::as_const(alarms))
            taken = taken || alarmsCollide(alarm, other);
        if (!taken)
            alarms.append(alarm);
        return !taken;
    });
    // A collision is reported ahead of the save's result, as with Remove.
    if (taken)
        return refused(1, tr("这个时间已经设置过闹钟了!"));
    if (!saved)
        return refused(1, tr("闹钟没能保存：%1").arg(store.lastError()));
    return {};
}

AlarmReply AlarmCommand::run(const AlarmRequest &request)
{
    // Any answer from a running clock, refusals included, is passed on unchanged; the store file
    // is used only when no clock answers.
    if (const auto answer = platform::callRunningClock(busMethod(request), busArguments(request)))
        return {answer->status, answer->output, answer->error};
    SettingsStore store(SettingsStore::defaultPath(QString::fromLatin1(kApplicationName)));
    return applyToStore(store, request, TimeSource::current().now());
}

QString AlarmCommand::busMethod(const AlarmRequest &request)
{
    switch (request.action) {
    case AlarmRequest::Action::Add:
        return QStringLiteral("AddAlarm");
    case AlarmRequest::Action::List:
        return QStringLiteral("ListAlarms");
    case AlarmRequest::Action::Remove:
        return QStringLiteral("RemoveAlarm");
    case AlarmRequest::Action::Snooze:
        return QStringLiteral("Snooze");
    case AlarmRequest::Action::Dismiss:
        return QStringLiteral("Dismiss");
    }
    // Reached only by a value outside the enumeration, since every Action returns inside the
    // switch.
    return QString();
}

QStringList AlarmCommand::busArguments(const AlarmRequest &request)
{
    switch (request.action) {
    case AlarmRequest::Action::Add:
        // Add's order here (time, days, sound, message) is the order fromBusCall reads the
        // arguments back in.
        return {request.time, request.days, request.sound, request.message};
    case AlarmRequest::Action::Remove:
        return {request.time};
    default:
        return {};
    }
}

std::optional<AlarmRequest> AlarmCommand::fromBusCall(const QString &method,
                                                      const QStringList &arguments)
{
    using Action = AlarmRequest::Action;
    for (const Action action :
         {Action::Add, Action::List, Action::Remove, Action::Snooze, Action::Dismiss}) {
        AlarmRequest request;
        request.action = action;
        // Each action's name comes from busMethod; a name that matches none of them leaves the
        // loop and gives nullopt.
        if (busMethod(request) != method)
            continue;
        const QStringList expected = busArguments(request);
        // Only the count from busArguments matters: Add needs 4, Remove 1, the others none. A
        // known method with the wrong count is refused at once.
        if (arguments.size() != expected.size())
            return std::nullopt;
        if (action == Action::Add) {
            request.time = arguments.at(0);
            request.days = arguments.at(1);
            request.sound = arguments.at(2);
            request.message = arguments.at(3);
        } else if (action == Action::Remove) {
            request.time = arguments.at(0);
        }
        return request;
    }
    return std::nullopt;
}
