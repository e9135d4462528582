#include "platform/SystemTimeSource.h"

#include <ctime>

namespace platform {

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemTimeSource::uptimeMs() const
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace platform
