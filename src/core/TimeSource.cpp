#include "core/TimeSource.h"

#include <chrono>

namespace {

// Used until a source is installed. The monotonic clock stops while the machine sleeps; the
// platform's source counts that time too.
class FallbackTimeSource : public TimeSource
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 uptimeMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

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
