#pragma once

#include <QDateTime>

// The one door through which the program asks for the time of day and the uptime. The program
// installs the system's source at start-up; tests install a fake with setCurrent(). The
// program's timers keep their intervals either way.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds since the system started, the time it slept included.
    virtual qint64 uptimeMs() const = 0;
    // Milliseconds of uptimeMs() that the system spent asleep (suspended or hibernated): it grows
    // at each resume.
    virtual qint64 sleptMs() const = 0;

    // The installed source; with none installed, the local wall clock and the monotonic clock.
    static TimeSource &current();
    // Replaces the source returned by current(); nullptr removes it. Not owned.
    static void setCurrent(TimeSource *source);
};

// The monotonic clock that playback is timed by, in milliseconds from an arbitrary start. Apart
// from TimeSource because it is read on the audio thread too, and because a test that fakes the
// time of day still wants sounds timed in real time. Tests install a fake with setCurrent().
class SteadyClock
{
public:
    virtual ~SteadyClock() = default;
    // Called from any thread.
    virtual qint64 nowMs() const = 0;

    // The system's monotonic clock, whatever is installed.
    static const SteadyClock &system();
    // The installed clock, or the system's.
    static const SteadyClock &current();
    // Replaces the clock returned by current(); nullptr removes it. Not owned.
    static void setCurrent(const SteadyClock *clock);
};
