#include "alarms/MissedAlarm.h"

#include "alarms/AlarmLines.h"

namespace {

constexpr qint64 kOnTimeSecs = 5 * 60;
constexpr qint64 kForgottenSecs = 12 * 60 * 60;

QDateTime minuteStart(const QDateTime &t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

// Only a time field in the form the scheduler's key takes (two-digit hour and minute) can ever
// match a tick; any other text would not have fired on time either.
std::optional<QTime> alarmTime(QStringView field)
{
    const QString text = field.toString();
    const QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (!time.isValid() || time.toString(QStringLiteral("HH:mm")) != text)
        return std::nullopt;
    return time;
}

} // namespace

std::optional<MissedAlarm> findMissedAlarm(const QDateTime &previousTick, const QDateTime &thisTick,
                                           QStringView alarmTable)
{
    if (!previousTick.isValid() || !thisTick.isValid())
        return std::nullopt;
    const QDateTime after = minuteStart(previousTick);
    const QDateTime before = minuteStart(thisTick);
    if (after.secsTo(before) <= 60) // also a jump backwards
        return std::nullopt;

    std::optional<MissedAlarm> latest;
    alarmlines::forEachAlarm(alarmTable, [&](QStringView field, QStringView message) {
        const std::optional<QTime> time = alarmTime(field);
        if (!time)
            return true;
        QDateTime due(before.date(), *time);
        if (due >= before)
            due = due.addDays(-1);
        if (due > after && (!latest || due > latest->due))
            latest = MissedAlarm{field.toString(), message.toString(), due, false};
        return true;
    });
    if (!latest)
        return std::nullopt;
    const qint64 lateBy = latest->due.secsTo(thisTick);
    if (lateBy > kForgottenSecs)
        return std::nullopt;
    latest->late = lateBy > kOnTimeSecs;
    return latest;
}
