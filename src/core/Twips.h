#pragma once

#include "core/Rounding.h"

#include <QRect>
#include <QtGlobal>

// Positions and sizes of windows and controls are given in twips, at a fixed 15 twips per
// device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

// The nearest pixel, halves to even.
inline int twipsToPixels(qint64 twips)
{
    return int(roundHalfEven(double(twips) / kTwipsPerPixel));
}

inline qint32 pixelsToTwips(int pixels)
{
    return qint32(pixels) * kTwipsPerPixel;
}

// A rectangle given in twips, in pixels; each edge and length rounded on its own.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
