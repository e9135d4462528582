#include "platform/MemoryRelease.h"

#include <QFile>
#include <QFont>
#include <QPixmapCache>

#include <malloc.h>
#include <optional>
#include <sys/mman.h>

namespace platform {

void releaseCaches()
{
    // The font cache goes as a whole; every font asks for its engines anew at its next use.
    QFont::cleanup();
    QPixmapCache::clear();
    malloc_trim(0);
    // The windows' code (the widgets, the text shaping, the sound libraries that stay loaded)
    // stays resident after they close unless it is dropped; the clock faults back in the little
    // it runs each second.
    dropCleanCodePages();
}

QList<AddressRange> cleanCodeRanges(QByteArrayView smaps)
{
    QList<AddressRange> ranges;
    // The mapping whose fields are being read; it counts once its Anonymous line says 0 kB.
    std::optional<AddressRange> candidate;
    qsizetype pos = 0;
    while (pos < smaps.size()) {
        qsizetype eol = smaps.indexOf('\n', pos);
        if (eol < 0)
            eol = smaps.size();
        const QByteArrayView line = smaps.sliced(pos, eol - pos);
        pos = eol + 1;

        const qsizetype colon = line.indexOf(':');
        const qsizetype dash = line.indexOf('-');
        if (dash > 0 && (colon < 0 || dash < colon)) {
            // "start-end perms offset dev inode path": a new mapping.
            candidate.reset();
            const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
            if (fields.size() < 6 || fields.at(1) != "r-xp" || !fields.at(5).startsWith('/'))
                continue;
            const QList<QByteArray> bounds = fields.at(0).split('-');
            bool okStart = false;
            bool okEnd = false;
            const quintptr start = bounds.value(0).toULongLong(&okStart, 16);
            const quintptr end = bounds.value(1).toULongLong(&okEnd, 16);
            if (bounds.size() == 2 && okStart && okEnd && start < end)
                candidate = AddressRange{start, end};
            continue;
        }
        if (candidate && line.startsWith("Anonymous:")) {
            const QByteArray kb = line.sliced(colon + 1).toByteArray().simplified();
            if (kb == "0 kB")
                ranges.append(*candidate);
            candidate.reset();
        }
    }
    return ranges;
}

void dropCleanCodePages()
{
    QFile file(QStringLiteral("/proc/self/smaps"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray smaps = file.readAll();
    // Only clean, unwritable file pages are dropped: what comes back at the next touch is read
    // from the file, so nothing the program wrote can be lost.
    for (const AddressRange &range : cleanCodeRanges(smaps))
        madvise(reinterpret_cast<void *>(range.start), range.end - range.start, MADV_DONTNEED);
}

} // namespace platform
