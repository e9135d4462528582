#pragma once

#include <QPixmap>

// The alarm list window's pictures, drawn here: 16 x 16 on a transparent ground.
namespace listpictures {

// The buttons' icons.
QPixmap addIcon();     // a green plus
QPixmap deleteIcon();  // a red cross
QPixmap refreshIcon(); // a blue circling arrow
QPixmap soundIcon();   // a loudspeaker with two sound waves
// The picture every row of the list shows: a small golden bell.
QPixmap rowIcon();

} // namespace listpictures
