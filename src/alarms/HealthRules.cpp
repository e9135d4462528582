#include "alarms/HealthRules.h"

#include "core/WallClockTicks.h"

#include <algorithm>

std::optional<HealthRules::Alert> HealthRules::check(bool enabled, const QTime &now,
                                                     qint64 uptimeMs)
{
    if (!enabled)
        return std::nullopt;
    const QString title = tr("该休息了~");
    const int hour = now.hour();

    // Once the system has run for three hours: whole hours of uptime, once per clock hour.
    if (uptimeMs >= UptimeLimitMs && hour != LastHealthHour) {
        LastHealthHour = hour;
        return Alert{title, tr("您的电脑已经连续工作%n小时了", nullptr, int(uptimeMs / 3600000))};
    }
    // At night, from 23:00 to 5:59, once per hour.
    if ((hour > 22 || hour < 6) && hour != LastHealthHour) {
        LastHealthHour = hour;
        return Alert{title, tr("现在是%1点了,您该休息了,不要影响明天的学习或工作哦!").arg(hour)};
    }
    return std::nullopt;
}

qint64 HealthRules::msToNextCheck(bool enabled, const QDateTime &now, qint64 uptimeMs)
{
    if (!enabled)
        return -1;
    const qint64 nextHour = wallclock::msToNext(wallclock::Period::Hour, now);
    if (uptimeMs >= UptimeLimitMs)
        return nextHour;
    return std::min(nextHour, UptimeLimitMs - uptimeMs + wallclock::kLagMs);
}
