#pragma once

#include <QDateTime>

// When the next whole second, minute or hour of the local wall clock begins. The program's timers
// run on the monotonic clock, so each wait is measured afresh from the wall clock whenever it is
// armed: a wake that came late or early, or a wall clock that was set, puts the next one in step.
namespace wallclock {

enum class Period : qint64
{
    Second = 1000,
    Minute = 60 * 1000,
    Hour = 3600 * 1000,
};

// Each wake is aimed this long after its boundary, so that one that comes a little early still
// reads the new second, minute or hour.
inline constexpr int kLagMs = 4;

// Milliseconds from `now` to kLagMs after the next boundary of `period` in now's local time;
// within the lag after a boundary, that boundary's own wake is still ahead. The boundaries are
// counted in now's offset from UTC: a change of daylight saving time falls on a whole hour of
// either offset, so the wake across it still comes on the new offset's whole hour.
qint64 msToNext(Period period, const QDateTime &now);

} // namespace wallclock
