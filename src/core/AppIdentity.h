#pragma once

#include <QString>

// The names the desktop knows the program by. The build gives them, so the installed .desktop
// file, icons and metainfo and the running program always agree.
namespace AppIdentity {

// The reverse-DNS application id: the installed <id>.desktop file and the icon <id>.
QString appId();
QString version();

} // namespace AppIdentity
