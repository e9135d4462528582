#pragma once

#include "core/Alarm.h"

#include <QDateTime>
#include <QList>

#include <optional>

// An alarm whose minute went by between two clock ticks: the machine slept or hibernated, or the
// wall clock was set forward, so no tick ever saw that minute.
struct MissedAlarm
{
    Alarm alarm;
    // The start of the minute it rang in; a day earlier than this tick when the gap spans
    // midnight.
    QDateTime due;
    // Due more than five minutes before this tick: the alarm is past being useful as a wake-up
    // call, so it is shown silently and marked as missed.
    bool late = false;
};

// The latest ringing minute (by the alarms' days, switches and snoozes) that lies strictly
// between the minute of `previousTick` (which that tick checked) and the minute of `thisTick`
// (which this tick checks as usual); of two alarms in the same minute the first in the list.
// Nothing when the clock did not move forward past a whole minute, when `previousTick` is invalid
// (the first tick), or when even the latest such minute is more than twelve hours old. Depends on
// nothing but its arguments, so neither the tick rate nor the way the gap came about changes the
// answer.
std::optional<MissedAlarm> findMissedAlarm(const QDateTime &previousTick, const QDateTime &thisTick,
                                           const QList<Alarm> &alarms);
