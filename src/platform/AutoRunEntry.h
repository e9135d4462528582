#pragma once

#include <QString>

// Start-with-system as a per-user XDG autostart entry. Failures are silent, as the menu's tick
// and the setting change regardless.
namespace platform {

// ~/.config/autostart/tolvane.desktop (under XDG_CONFIG_HOME when set).
QString autoRunEntryPath();
// The Exec value that runs `executable` with no arguments, quoted and escaped for a desktop
// entry file.
QString desktopExecValue(const QString &executable);
bool writeAutoRunEntry(const QString &entryPath, const QString &executable);
bool removeAutoRunEntry(const QString &entryPath);

} // namespace platform

// Register or remove this executable as a start-with-system program.
void EnableAutoRun();
void DisableAutoRun();
