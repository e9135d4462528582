#pragma once

#include <QPixmap>

// The pictures of the check box: fourteen looks, each a strip of twelve 13 x 13 cells in one
// row (156 x 13). Cell 4 x value + state, for value 0 unchecked, 1 checked, 2 grayed and state
// 0 normal, 1 hover, 2 pressed, 3 disabled. Drawn here, once per look.
namespace CheckBoxCells {

inline constexpr int CellSize = 13;
inline constexpr int CellCount = 12;
inline constexpr int LookCount = 14;

// The strip of `look` (0 ... 13); an empty pixmap for any other look.
QPixmap strip(int look);
// Cell `index` (0 ... 11) of a strip.
QPixmap cell(const QPixmap &strip, int index);

} // namespace CheckBoxCells
