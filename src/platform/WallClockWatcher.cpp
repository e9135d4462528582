/*
 * Keeps one far-future wall-clock timerfd armed and watches its descriptor with a QSocketNotifier.
 * A read that fails with ECANCELED means the clock jumped, so the timer is re-armed and jumped()
 * is emitted.
 */
#include "platform/WallClockWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

WallClockWatcher::WallClockWatcher(QObject *parent) : QObject(parent)
{
    // Non-blocking, so the read in cancelled() returns at once when nothing is pending.
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    // Without an armed timer nothing would ever be cancelled, so the descriptor is dropped and
    // isWatching() reports false.
    if (!arm()) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WallClockWatcher::cancelled);
}

WallClockWatcher::~WallClockWatcher()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WallClockWatcher::arm()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    itimerspec far{};
    // A hundred years on: it never expires, it only gets cancelled.
    far.it_value.tv_sec = now.tv_sec + time_t(100) * 365 * 24 * 3600;
    return ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

void WallClockWatcher::cancelled()
{
    std::uint64_t expirations = 0;
    const bool jump = ::read(m_fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    // The timer stays cancelled, and readable, until it is armed again.
    if (!jump)
        return;
    // Re-armed before the signal, so a jump that happens during its handlers is reported too.
    arm();
    emit jumped();
}

} // namespace platform
