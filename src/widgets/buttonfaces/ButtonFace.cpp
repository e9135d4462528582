/*
 * Maps a style number to its face painter through a fixed table indexed by style.
 */
#include "widgets/buttonfaces/ButtonFace.h"

#include <array>

namespace buttonfaces {

Painter painterFor(int style)
{
    static constexpr std::array<Painter, 11> painters{
        paintClassic,   paintThinEdge,     paintFlatUntilHot, paintEtched,
        paintLightFlat, paintBlueGradient, paintThemed,       paintRinged,
        paintBevelled,  paintManyStroke,   paintGreyRounded,
    };
    // Negative styles and styles of 11 or more get nullptr.
    return style >= 0 && style < int(painters.size()) ? painters[std::size_t(style)] : nullptr;
}

} // namespace buttonfaces
