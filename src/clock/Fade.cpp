#include "clock/Fade.h"

#include <limits>

namespace fade {

bool tmAppliesLevel(int level)
{
    return level >= 1 && level <= 255;
}

int alphaAfterTM(int currentAlpha, int level)
{
    return tmAppliesLevel(level) ? level : currentAlpha;
}

std::optional<qint16> fadeInStep(qint16 &fadeInLevel, qint16 howTM)
{
    // A level that would pass the 16-bit range ends the fade-in instead of wrapping round.
    if (fadeInLevel < howTM && fadeInLevel <= std::numeric_limits<qint16>::max() - 2) {
        fadeInLevel = qint16(fadeInLevel + 2);
        return fadeInLevel;
    }
    fadeInLevel = 0;
    return std::nullopt;
}

std::optional<qint16> fadeOutStep(qint16 &howTM)
{
    if (howTM > 10) {
        howTM = qint16(howTM - 2);
        return howTM;
    }
    return std::nullopt;
}

} // namespace fade
