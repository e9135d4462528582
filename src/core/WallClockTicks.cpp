/*
 * Shifts now into local milliseconds, finds how far it is into the period, and aims kLagMs past
 * the boundary.
 */
#include "core/WallClockTicks.h"

namespace wallclock {

qint64 msToNext(Period period, const QDateTime &now)
{
    const qint64 length = qint64(period);
    const qint64 local = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
    // Taking the remainder twice keeps it in [0, length) for times before the epoch. For Second
    // with into 500, delay is -496, so the wait is 504.
    const qint64 into = ((local % length) + length) % length;
    const qint64 delay = kLagMs - into;
    return delay > 0 ? delay : delay + length;
}

} // namespace wallclock
