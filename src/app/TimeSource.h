#pragma once

#include <QDateTime>

// The one door through which the program asks for the time of day and the uptime.
// Tests put a fake in place with setCurrent(); the program's timers keep their intervals.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the system started.
    virtual qint64 uptimeMs() const = 0;

    static TimeSource &current();
    // Replaces the source returned by current(); nullptr restores the system's. Not owned.
    static void setCurrent(TimeSource *source);
};

class SystemTimeSource : public TimeSource
{
public:
    QDateTime now() const override;
    qint64 uptimeMs() const override;
};
