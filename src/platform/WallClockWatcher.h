#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Tells when the wall clock jumps: set by hand or stepped by a time service, or left behind while
// the machine slept. Timers run on the monotonic clock, so a wait for a wall-clock moment armed
// before the jump ends at the wrong moment after it.
//
// The kernel cancels a wall-clock timer armed with TFD_TIMER_CANCEL_ON_SET whenever the wall
// clock's offset from the monotonic clock changes, which both a set and a resume do; the watcher
// keeps one armed far in the future and costs no wake-up until that happens.
class WallClockWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WallClockWatcher(QObject *parent = nullptr);
    ~WallClockWatcher() override;

    // False where the system offers no such timer; then nothing is ever reported.
    bool isWatching() const { return m_fd >= 0; }

signals:
    void jumped();

private:
    bool arm();
    void cancelled();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
