#include "platform/SystemTimeSource.h"

#include <algorithm>
#include <ctime>

namespace platform {

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

namespace {
qint64 clockMs(clockid_t clock)
{
    timespec ts{};
    if (clock_gettime(clock, &ts) != 0)
        clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
} // namespace

qint64 SystemTimeSource::uptimeMs() const
{
    return clockMs(CLOCK_BOOTTIME);
}

qint64 SystemTimeSource::sleptMs() const
{
    // In a time namespace the boot-time clock may be set behind the monotonic one.
    return std::max<qint64>(0, clockMs(CLOCK_BOOTTIME) - clockMs(CLOCK_MONOTONIC));
}

} // namespace platform
