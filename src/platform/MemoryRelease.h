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

// The mappings of a /proc/PID/smaps text that hold nothing but the unchanged pages of a file's
// code: private, executable, not writable, backed by a file, without a page of their own
// (Anonymous 0 kB). Pages dropped from them are read again from the file, the same bytes, when
// code there runs next.
QList<AddressRange> cleanCodeRanges(QByteArrayView smaps);

// Drops the resident pages of this process's clean code mappings. The kernel keeps them in its
// page cache, so code run again comes back with a minor fault, not a read of the disk.
void dropCleanCodePages();

} // namespace platform
