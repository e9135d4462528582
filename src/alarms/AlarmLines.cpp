/*
 * Splits and joins stored alarm values at the first "!", and finds a time's message by walking the
 * table with forEachAlarm until the first matching line.
 */
#include "alarms/AlarmLines.h"

namespace alarmlines {

Fields split(const QString &value)
{
    const qsizetype bang = value.indexOf(QLatin1Char('!'));
    if (bang < 0)
        return {QString(), value};
    return {value.left(bang), value.mid(bang + 1)};
}

QString join(const QString &time, const QString &message)
{
    return time + QLatin1Char('!') + message;
}

std::optional<QStringView> findMessage(QStringView table, QStringView time)
{
    std::optional<QStringView> found;
    forEachAlarm(table, [&](QStringView lineTime, QStringView message) {
        if (lineTime != time)
            return true;
        found = message;
        // Returning false stops forEachAlarm, so a later line with the same time is never seen.
        return false;
    });
    return found;
}

} // namespace alarmlines
