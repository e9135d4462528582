#pragma once

#include <QString>

// The folder that holds graph/, sounds/ and the other files the program reads: the
// executable's own folder when it holds them (build tree, portable copy), else the installed
// data folder (<prefix>/share/tolvane beside <prefix>/bin).
QString programFolder();
// The same for an executable in `executableDir`.
QString programFolderOf(const QString &executableDir);
