#pragma once

#include <QByteArray>
#include <QString>

// The help window's text: the built-in one, and the text of a help.txt that replaces it.
namespace helptext {

// The built-in help, 34 lines, each ended by CR LF.
QString builtIn();

// The name of the help file in the program folder: help.txt, or the translation's own
// (help.en.txt), so that the file replaces the built-in help in the same language.
QString fileName();

// A help.txt's bytes as the help window shows them: decoded as text files people write are
// (core/TextDecoding.h: a byte order mark, else UTF-8 when valid, else GB18030), split into lines
// at CR LF, LF or CR, and every line preceded by CR LF. Empty when the file holds no line at all.
QString fromFileBytes(const QByteArray &bytes);

// No more of a help.txt than this is read and shown: far more than anyone reads in a help window,
// and little enough that opening it costs no noticeable time or memory.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

// A longer line of a help.txt is shown as lines of this many characters. The text box lays out a
// line whole as soon as any part of it shows: a line of a megabyte holds the program for seconds
// (of NUL bytes, for a minute), while lines of this length are laid out only where they show.
inline constexpr qsizetype kMaxLineChars = 2000;

// The last line shown when a help.txt is longer than kMaxFileBytes.
QString cutNotice();

struct FileText
{
    QString text;  // as fromFileBytes(), long lines broken; empty on failure
    QString error; // why the file could not be read; empty on success
};
// A help.txt that is missing, not a regular file (a FIFO, a device...) or unreadable gives an
// error. One longer than kMaxFileBytes shows its whole lines within that size and cutNotice();
// lines longer than kMaxLineChars are broken.
FileText readFile(const QString &path);

} // namespace helptext
