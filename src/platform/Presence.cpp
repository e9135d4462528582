/*
 * Keeps the busy sources as a bit set and signals only when their combined answer flips.
 */
#include "platform/Presence.h"

namespace platform {

void Presence::setBusy(Source source, bool busy)
{
    const bool wasBusy = isBusy();
    m_busy = busy ? (m_busy | source) : (m_busy & ~source);
    if (isBusy() != wasBusy)
        emit busyChanged(isBusy());
}

void Presence::askIdle()
{
    emit idleAnswered(m_idleMs);
}

} // namespace platform
