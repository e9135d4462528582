#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// Which of Qt's display platforms the program runs on, chosen before the application object
// exists. A Wayland compositor does not let a client place its window, keep it above or below
// the others or out of the taskbar, and the tray depends on a StatusNotifier host there; so in a
// Wayland session with an X server at hand (XWayland) the program runs as an X11 client.
namespace platform {

// Set to a non-empty value other than 0, this lets the program run as a native Wayland client.
inline constexpr char kNativeWaylandVariable[] = "TOLVANE_NATIVE_WAYLAND";

// The platform to force for `env`: "xcb", or empty to leave the choice to Qt (and so to
// QT_QPA_PLATFORM or -platform when the user gives one).
QByteArray forcedQtPlatform(const QProcessEnvironment &env);

// Applies forcedQtPlatform() of this process's environment to QT_QPA_PLATFORM.
void chooseSessionPlatform();

// On X11, Qt hands each repainted window to the server in a shared-memory segment and waits for
// the server's completion event, which wakes two of the program's threads after every repaint:
// twice each second of the clock's face. The program's windows are small, and their pixels cost
// less through the X connection itself, so this switches the segments off (QT_XCB_NO_MITSHM)
// unless the user's environment decides.
void sendPixelsThroughTheConnection();

} // namespace platform
