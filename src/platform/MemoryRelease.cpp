#include "platform/MemoryRelease.h"

#include <QFile>
#include <QFont>
#include <QPixmapCache>
#include <QSet>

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
    // The windows' code and read-only data (the widgets, the text shaping, the sound libraries
    // that stay loaded) stay resident after they close unless dropped; the clock faults back the
    // little
    // it runs each second.
    dropCleanLibraryPages();
}

QList<AddressRange> cleanLibraryRanges(QByteArrayView smaps)
{
    struct Candidate
    {
        AddressRange range;
        QByteArray path;
    };
    QList<Candidate> clean;
    QSet<QByteArray> withCode; // the files mapped as code: libraries and the program
    // The mapping whose fields are being read; it counts once its Anonymous line says 0 kB.
    std::optional<Candidate> candidate;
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
            const QByteArray header = line.toByteArray().simplified();
            const QList<QByteArray> fields = header.split(' ');
            if (fields.size() < 6 || (fields.at(1) != "r-xp" && fields.at(1) != "r--p") ||
                !fields.at(5).startsWith('/'))
                continue;
            // The path is the rest of the line, spaces and all.
            const QByteArray path = header.sliced(header.indexOf(" /") + 1);
            if (fields.at(1) == "r-xp")
                withCode.insert(path);
            const QList<QByteArray> bounds = fields.at(0).split('-');
            bool okStart = false;
            bool okEnd = false;
            const quintptr start = bounds.value(0).toULongLong(&okStart, 16);
            const quintptr end = bounds.value(1).toULongLong(&okEnd, 16);
            if (bounds.size() == 2 && okStart && okEnd && start < end)
                candidate = Candidate{AddressRange{start, end}, path};
            continue;
        }
        if (candidate && line.startsWith("Anonymous:")) {
            const QByteArray kb = line.sliced(colon + 1).toByteArray().simplified();
            if (kb == "0 kB")
                clean.append(*candidate);
            candidate.reset();
        }
    }
    QList<AddressRange> ranges;
    for (const Candidate &each : std::as_const(clean)) {
        if (withCode.contains(each.path))
            ranges.append(each.range);
    }
    return ranges;
}

void dropCleanLibraryPages()
{
    QFile file(QStringLiteral("/proc/self/smaps"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray smaps = file.readAll();
    // Only clean, unwritable file pages are dropped: what comes back at the next touch is read
    // from the file, so nothing the program wrote can be lost.
    for (const AddressRange &range : cleanLibraryRanges(smaps))
        madvise(reinterpret_cast<void *>(range.start), range.end - range.start, MADV_DONTNEED);
}

} // namespace platform
