#pragma once

#include "core/TimeSource.h"

namespace platform {

// The local wall clock, and the uptime with the time the machine slept included.
class SystemTimeSource : public TimeSource
{
public:
    QDateTime now() const override;
    qint64 uptimeMs() const override;
    // The boot-time clock's lead on the monotonic clock, which stops while the machine sleeps.
    qint64 sleptMs() const override;
};

} // namespace platform
