#pragma once

#include "widgets/ColorOps.h"

// The colours of the frame's theme 0, which every window of the program wears. Controls and
// pictures placed on the frame take them as their ground, so that no seam shows.
namespace theme {

// The frame's border: also the ground of the header pictures and the list's outline.
constexpr OleColor border = 0xDCC1AD;
// The frame's body, light near its top and darker near its bottom.
constexpr OleColor backLight = 0xFCF4EF;
constexpr OleColor backDark = 0xFAE8DC;

} // namespace theme
