#pragma once

#include <QtGlobal>

#include <optional>

// The alpha arithmetic of the clock window and of its fade-in and fade-out.
namespace fade {

// The alpha the window has after TM(level), given the alpha it had: 0 changes nothing,
// 1..255 set the alpha, and any other level leaves it unchanged.
int alphaAfterTM(int currentAlpha, int level);
// Whether TM(level) sets the alpha at all.
bool tmAppliesLevel(int level);

// One fade-in tick: raises `fadeInLevel` by 2 and returns the level for TM while it is below
// `howTM`; otherwise resets `fadeInLevel` to 0 and returns nullopt (the fade-in ends).
std::optional<qint16> fadeInStep(qint16 &fadeInLevel, qint16 howTM);

// One fade-out tick: counts `howTM` down by 2 and returns it for TM while it is above 10;
// otherwise returns nullopt (the program ends).
std::optional<qint16> fadeOutStep(qint16 &howTM);

} // namespace fade
