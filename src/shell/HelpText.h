#pragma once

#include <QByteArray>
#include <QString>

// The help window's text: the built-in one, and the text of a help.txt that replaces it.
namespace helptext {

// The built-in help, 34 lines, each ended by CR LF.
QString builtIn();

// A help.txt's bytes as the help window shows them: read as UTF-8 when they are valid UTF-8,
// else as GB18030, split into lines at CR LF, LF or CR, and every line preceded by CR LF. Empty
// when the file holds no line at all.
QString fromFileBytes(const QByteArray &bytes);

struct FileText
{
    QString text;  // as fromFileBytes(); empty on failure
    QString error; // why the file could not be read; empty on success
};
FileText readFile(const QString &path);

} // namespace helptext
