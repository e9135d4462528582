#pragma once

#include <QPixmap>

// The small symbols that dialogs show in their frame's header, drawn here: 16 x 16 pixels on the
// header pictures' blue (0x00DCC1AD), so that the picture box around them shows no seam.
namespace HeaderPictures {

// A framed cross: closes the window.
QPixmap closeSymbol();
// A framed bar at the bottom: minimises the window.
QPixmap minimiseSymbol();

} // namespace HeaderPictures
