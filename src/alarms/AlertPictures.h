#pragma once

#include <QPixmap>

// The alert window's pictures, drawn here.
namespace alertpictures {

// A 32 x 32 alarm clock with its bells.
QPixmap alarmClock();

} // namespace alertpictures
