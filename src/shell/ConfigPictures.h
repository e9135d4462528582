#pragma once

#include <QPixmap>

// The small pictures of the clock settings dialog, drawn here (16 x 16).
namespace configpictures {

// A framed landscape: the background picture's line.
QPixmap picture();
// A note: the alarm sound's line.
QPixmap sound();
// A loudspeaker: the sound test button.
QPixmap speaker();

} // namespace configpictures
