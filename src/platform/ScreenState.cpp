/*
 * Keeps one bit per hiding source in a mask, and signals only when the combined answer flips.
 */
#include "platform/ScreenState.h"

namespace platform {

void ScreenState::setHiding(Source source, bool hiding)
{
    const bool wasHidden = isHidden();
    m_hiding = hiding ? (m_hiding | source) : (m_hiding & ~source);
    if (isHidden() != wasHidden)
        emit hiddenChanged(isHidden());
}

} // namespace platform
