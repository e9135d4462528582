#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own icon, drawn here: a small round clock face with a blue rim, showing ten past
// ten. Used by the tray, the About window and the windows shown in the taskbar.
namespace ProgramIcon {

// The icon drawn for a square of `size` pixels.
QPixmap pixmap(int size);
// The icon in the sizes desktops ask for (16, 22, 24, 32, 48, 64, 128, 256).
QIcon icon();

} // namespace ProgramIcon
