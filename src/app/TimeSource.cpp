/*
 * Keeps one process-wide pointer to the active time source, starting at a static system source
 * that setCurrent falls back to on null.
 */
#include "app/TimeSource.h"

#include "platform/Uptime.h"

namespace {
SystemTimeSource g_system;
TimeSource *g_current = &g_system;
} // namespace

TimeSource &TimeSource::current()
{
    return *g_current;
}

void TimeSource::setCurrent(TimeSource *source)
{
    g_current = source ? source : &g_system;
}

QDateTime SystemTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemTimeSource::uptimeMs() const
{
    return platform::uptimeMs();
}
