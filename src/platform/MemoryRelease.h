#pragma once

#include <QByteArrayView>
#include <QList>

// What the toolkit and the C library keep after windows close, handed back to the system: the
// text engines (which hold the font files mapped, several megabytes for the Chinese faces), the
// drawn-picture cache, the free pages of the heap, and the code pages the windows ran. Called when
// nothing is shown but the clock; whatever is drawn next loads again what it needs.
namespace platform {

void releaseCaches();

// A range of the process's addresses, [start, end).
struct AddressRange
{
    quintptr start = 0;
    quintptr end = 0;
    bool operator==(const AddressRange &) const = default;
};

// The mappings of a /proc/PID/smaps text that hold nothing but the unchanged pages of the
// program's libraries (and of the program): their code and read-only data, private, not
// writable, without a page of their own (Anonymous 0 kB), of a file that is mapped as code
// somewhere. Other read-only files (fonts, the locale archive) may be rewritten in place, so
// their pages stay. Pages dropped from them are read again from the file, the same bytes, when
// they are touched next.
QList<AddressRange> cleanLibraryRanges(QByteArrayView smaps);

// Drops the resident pages of this process's clean library mappings. The kernel keeps them in
// its page cache, so what runs or is read again comes back with a minor fault, not a read of the
// disk.
void dropCleanLibraryPages();

} // namespace platform
