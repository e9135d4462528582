/*
 * Tracks continuous work in uptime milliseconds and applies the health alert rules. Work records
 * pauses, breaks and resumes, and continuousWorkMs turns that record into a duration. check runs
 * due and holds an alert back while it may not be shown. msToNextCheck tells the caller when to
 * tick next.
 */
#include "alarms/HealthRules.h"

#include "core/WallClockTicks.h"

#include <algorithm>
#include <utility>

void HealthRules::Work::away(qint64 atMs)
{
    if (awaySinceMs < 0 || atMs < awaySinceMs)
        awaySinceMs = atMs;
}

void HealthRules::Work::back(qint64 atMs)
{
    // A pause shorter than BreakMs leaves sinceMs alone, so work counts straight through it; max
    // keeps sinceMs from moving back when a later resume already set it.
    if (awaySinceMs >= 0 && atMs - awaySinceMs >= BreakMs)
        sinceMs = std::max(sinceMs, atMs);
    awaySinceMs = -1;
}

void HealthRules::Work::resumed(qint64 atMs)
{
    sinceMs = std::max(sinceMs, atMs);
}

qint64 HealthRules::continuousWorkMs(qint64 uptimeMs, const Work &work)
{
    if (work.awaySinceMs >= 0 && uptimeMs - work.awaySinceMs >= BreakMs)
        return 0;
    return std::max<qint64>(0, uptimeMs - work.sinceMs);
}

std::optional<HealthRules::Alert> HealthRules::check(bool enabled, const QTime &now, qint64 workMs,
                                                     bool mayShow)
{
    if (!enabled) {
        waiting.reset();
        return std::nullopt;
    }
    // The work a waiting work alert told of has ended.
    if (waiting && waiting->kind == Kind::Work && workMs < WorkLimitMs) {
        waiting.reset();
        // Gives the hour back. For example, a work alert held at 23:10 and dropped after a break
        // lets the night rule still alert in hour 23.
        LastHealthHour = m_hourBeforeWaiting;
    }
    const int hourBefore = LastHealthHour;
    if (std::optional<Alert> alert = due(now, workMs)) {
        if (!waiting)
            m_hourBeforeWaiting = hourBefore;
        waiting = std::move(alert);
    }
    if (!mayShow)
        return std::nullopt;
    return std::exchange(waiting, std::nullopt);
}

std::optional<HealthRules::Alert> HealthRules::due(const QTime &now, qint64 workMs)
{
    const QString title = tr("该休息了~");
    const int hour = now.hour();

    // After three hours of work without a break: the whole hours of it, once per clock hour.
    if (workMs >= WorkLimitMs && hour != LastHealthHour) {
        LastHealthHour = hour;
        return Alert{title, tr("您的电脑已经连续工作%n小时了", nullptr, int(workMs / 3600000)),
                     Kind::Work};
    }
    // At night, from 23:00 to 5:59, once per hour.
    if ((hour > 22 || hour < 6) && hour != LastHealthHour) {
        LastHealthHour = hour;
        return Alert{title, tr("现在是%1点了,您该休息了,不要影响明天的学习或工作哦!").arg(hour),
                     Kind::Night};
    }
    return std::nullopt;
}

qint64 HealthRules::msToNextCheck(bool enabled, const QDateTime &now, qint64 workMs)
{
    if (!enabled)
        return -1;
    const qint64 nextHour = wallclock::msToNext(wallclock::Period::Hour, now);
    if (workMs >= WorkLimitMs)
        return nextHour;
    // Adding kLagMs makes the tick come kLagMs after the moment the limit is reached, so workMs >=
    // WorkLimitMs holds when it fires.
    return std::min(nextHour, WorkLimitMs - workMs + wallclock::kLagMs);
}
