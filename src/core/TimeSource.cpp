#include "core/TimeSource.h"

#include <atomic>
#include <chrono>

namespace {

class SystemSteadyClock : public SteadyClock
{
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// Used until a source is installed. The monotonic clock stops while the machine sleeps; the
// platform's source counts that time too.
class FallbackTimeSource : public TimeSource
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 uptimeMs() const override { return SteadyClock::system().nowMs(); }
    qint64 sleptMs() const override { return 0; }
};

const SystemSteadyClock g_systemClock;
// Atomic: the audio thread reads it when a sound ends.
std::atomic<const SteadyClock *> g_currentClock{nullptr};

FallbackTimeSource g_fallback;
TimeSource *g_current = nullptr;

} // namespace

TimeSource &TimeSource::current()
{
    return g_current ? *g_current : g_fallback;
}

void TimeSource::setCurrent(TimeSource *source)
{
    g_current = source;
}

const SteadyClock &SteadyClock::system()
{
    return g_systemClock;
}

const SteadyClock &SteadyClock::current()
{
    const SteadyClock *clock = g_currentClock.load();
    return clock ? *clock : g_systemClock;
}

void SteadyClock::setCurrent(const SteadyClock *clock)
{
    g_currentClock.store(clock);
}
