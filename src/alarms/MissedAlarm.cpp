/*
 * Finds the most recent alarm minute that no tick checked, from the two ticks' minute starts and
 * each alarm's lastRingBefore.
 */
#include "alarms/MissedAlarm.h"

namespace {

constexpr qint64 kOnTimeSecs = 5 * 60;
constexpr qint64 kForgottenSecs = 12 * 60 * 60;

} // namespace

std::optional<MissedAlarm> findMissedAlarm(const QDateTime &previousTick, const QDateTime &thisTick,
                                           const QList<Alarm> &alarms)
{
    if (!previousTick.isValid() || !thisTick.isValid())
        return std::nullopt;
    const QDateTime after = minuteStart(previousTick);
    const QDateTime before = minuteStart(thisTick);
    // Minute starts 60 seconds apart are neighbouring minutes, such as 10:00 then 10:01, so no
    // minute lay between them.
    if (after.secsTo(before) <= 60) // also a jump backwards
        return std::nullopt;

    std::optional<MissedAlarm> latest;
    for (const Alarm &alarm : alarms) {
        const QDateTime due = alarm.lastRingBefore(before);
        if (due.isValid() && due > after && (!latest || due > latest->due))
            latest = MissedAlarm{alarm, due, false};
    }
    if (!latest)
        return std::nullopt;
    const qint64 lateBy = latest->due.secsTo(thisTick);
    if (lateBy > kForgottenSecs)
        return std::nullopt;
    // Measured to the tick itself, not to its minute: an alarm due at 07:00 and a tick at 07:05:30
    // give 330 seconds, past 300, so it is late.
    latest->late = lateBy > kOnTimeSecs;
    return latest;
}
