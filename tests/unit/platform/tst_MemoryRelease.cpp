/*
 * Tests cleanLibraryRanges, which picks out of smaps text the address ranges whose pages may be
 * dropped, and dropCleanLibraryPages, which drops them in this process. The data rows build smaps
 * text by hand with mapping(), varying only the range, the permissions, the path and the Anonymous
 * size, and list the ranges expected in order. droppedCodeRunsAgain reads this process's real
 * smaps and measures the resident size of the chosen ranges with residentKbOf before and after the
 * drop. It then runs library code to show that dropped pages are read back from their files.
 */
#include "platform/MemoryRelease.h"

#include <QFile>
#include <QTest>

using platform::AddressRange;
using platform::cleanLibraryRanges;

// Needed so that a list of ranges can be a column of test data.
Q_DECLARE_METATYPE(QList<AddressRange>)

namespace {

// One mapping as /proc/PID/smaps shows it, with the fields the choice reads and a few it skips.
QByteArray mapping(const QByteArray &range, const QByteArray &perms, const QByteArray &path,
                   int anonymousKb)
{
    // The header is range, permissions, offset, device, inode and path; the attribute lines after
    // it carry the same values in every row, so Anonymous alone sets one mapping apart from
    // another.
    return range + ' ' + perms + " 00001000 08:01 131 " + path +
           "\nSize:                100 kB\nRss:                  40 kB\n"
           "Private_Dirty:          0 kB\nAnonymous:          " +
           QByteArray::number(anonymousKb) + " kB\nVmFlags: rd ex mr mw me\n";
}

// Sums the Rss of the mappings in this process whose range is exactly one of ranges; returns -1
// when smaps cannot be opened and 0 when nothing matches.
qint64 residentKbOf(const QList<AddressRange> &ranges)
{
    QFile file(QStringLiteral("/proc/self/smaps"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 total = 0;
    bool counted = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype colon = line.indexOf(':');
        // A header has its dash before any colon, as in "7f0000001000-7f0000005000 r-xp … 08:01";
        // attribute lines such as "Rss:" have a colon and no dash ahead of it.
        if (dash > 0 && (colon < 0 || dash < colon)) {
            const QList<QByteArray> bounds = line.split(' ').value(0).split('-');
            const AddressRange range{bounds.value(0).toULongLong(nullptr, 16),
                                     bounds.value(1).toULongLong(nullptr, 16)};
            // Stays set for the attribute lines that follow, until the next header decides again.
            counted = ranges.contains(range);
        } else if (counted && line.startsWith("Rss:")) {
            // "Rss:      40 kB" becomes "40 kB", whose first word, 40, is added.
            total += line.mid(4).simplified().split(' ').value(0).toLongLong();
        }
    }
    return total;
}

} // namespace

// The library pages dropped after the windows close: only a library's own unchanged code and
// read-only data, never a page the program wrote (dropping one would lose what it holds).
class TestMemoryRelease : public QObject
{
    Q_OBJECT

private slots:
    void choosesCleanLibraryPagesOnly_data();
    void choosesCleanLibraryPagesOnly();
    void droppedCodeRunsAgain();
};

void TestMemoryRelease::choosesCleanLibraryPagesOnly_data()
{
    QTest::addColumn<QByteArray>("smaps");
    QTest::addColumn<QList<AddressRange>>("chosen");

    const QByteArray lib = "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2";
    QTest::newRow("a library's code") << mapping("7f0000001000-7f0000005000", "r-xp", lib, 0)
                                      << QList<AddressRange>{{0x7f0000001000, 0x7f0000005000}};
    // Even one anonymous page, a private copy, keeps the whole mapping out.
    QTest::newRow("code with a page of its own (patched, or a breakpoint)")
        << mapping("7f0000001000-7f0000005000", "r-xp", lib, 4) << QList<AddressRange>{};
    // The read-only part before the code and the code itself are chosen; the read-only part after
    // them, with 4 kB of anonymous pages, is not.
    QTest::newRow("a library's read-only data, before its code")
        << mapping("7f0000001000-7f0000002000", "r--p", lib, 0) +
               mapping("7f0000002000-7f0000005000", "r-xp", lib, 0) +
               mapping("7f0000005000-7f0000006000", "r--p", lib, 4)
        << QList<AddressRange>{{0x7f0000001000, 0x7f0000002000}, {0x7f0000002000, 0x7f0000005000}};
    // Writable and shared ("s") mappings are never chosen, even with no anonymous pages.
    QTest::newRow("writable data and shared mappings")
        << mapping("7f0000001000-7f0000002000", "rw-p", lib, 0) +
               mapping("7f0000003000-7f0000004000", "r-xs", "/dev/shm/x", 0) +
               mapping("7f0000004000-7f0000005000", "rwxp", lib, 0)
        << QList<AddressRange>{};
    // Read-only files that have no code mapping in the text are left out.
    QTest::newRow("a read-only file that is no library (a font, the locale archive)")
        << mapping("7f0000001000-7f0000002000", "r--p", "/usr/share/fonts/a.ttf", 0) +
               mapping("7f0000002000-7f0000003000", "r--p", "/usr/lib/locale/locale-archive", 0)
        << QList<AddressRange>{};
    // Neither a special mapping such as [vdso] nor a mapping without a path has a file to read its
    // pages back from.
    QTest::newRow("no file behind it")
        << mapping("7ffd00001000-7ffd00003000", "r-xp", "[vdso]", 0) +
               mapping("7f0000001000-7f0000002000", "r-xp", "", 0)
        << QList<AddressRange>{};
    // A space inside the path does not break the parse; the program's own read-only part and code
    // are chosen, and its writable part is not.
    QTest::newRow("a path with spaces, among others")
        << mapping("55d000000000-55d000010000", "r--p", "/opt/my apps/tolvane", 0) +
               mapping("55d000010000-55d000020000", "r-xp", "/opt/my apps/tolvane", 0) +
               mapping("55d000020000-55d000030000", "rw-p", "/opt/my apps/tolvane", 8)
        << QList<AddressRange>{{0x55d000000000, 0x55d000010000}, {0x55d000010000, 0x55d000020000}};
    // A header with a cut-off range and a mapping without an Anonymous line are both skipped, so a
    // missing line does not count as zero; only the complete mapping after them is chosen.
    QTest::newRow("a header cut off, a missing Anonymous line")
        << QByteArray("7f0000001000-7f00000 r-xp\n") +
               "7f0000001000-7f0000002000 r-xp 00000000 08:01 1 /lib/a.so\nRss: 4 kB\n" +
               mapping("7f0000003000-7f0000004000", "r-xp", "/lib/b.so", 0)
        << QList<AddressRange>{{0x7f0000003000, 0x7f0000004000}};
    QTest::newRow("nothing") << QByteArray() << QList<AddressRange>{};
}

void TestMemoryRelease::choosesCleanLibraryPagesOnly()
{
    QFETCH(QByteArray, smaps);
    QFETCH(QList<AddressRange>, chosen);
    QCOMPARE(cleanLibraryRanges(smaps), chosen);
}

void TestMemoryRelease::droppedCodeRunsAgain()
{
    QFile file(QStringLiteral("/proc/self/smaps"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<AddressRange> code = cleanLibraryRanges(file.readAll());
    // Without at least one chosen range in the real process, the drop below would have nothing to
    // show.
    QVERIFY(!code.isEmpty());
    const qint64 before = residentKbOf(code);

    platform::dropCleanLibraryPages();

    // The pages went, and code in them (Qt's, the C library's, this test's) runs as before.
    QVERIFY(residentKbOf(code) < before);
    // These calls run code in the dropped pages, so they pass only if those pages come back from
    // their files.
    QCOMPARE(QString::number(12345).toInt(), 12345);
    QCOMPARE(QByteArray("a,b").split(',').size(), 2);
}

QTEST_GUILESS_MAIN(TestMemoryRelease)
#include "tst_MemoryRelease.moc"
