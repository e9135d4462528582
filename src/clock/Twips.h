#pragma once

#include <QtGlobal>

#include <cmath>

// Positions are stored in twips, at a fixed 15 twips per device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves to even.
inline int twipsToPixels(qint64 twips)
{
    return int(std::nearbyint(double(twips) / kTwipsPerPixel));
}

inline qint32 pixelsToTwips(int pixels)
{
    return qint32(pixels) * kTwipsPerPixel;
}
