#pragma once

#include <QtGlobal>

namespace platform {
// Milliseconds the system has been running, suspended time included.
qint64 uptimeMs();
} // namespace platform
