/*
 * Tests RegularFile::read and RegularFile::isRegular on paths made by makeHostileFile and on plain
 * files of chosen sizes. hostile() checks the Status each kind of path yields. It also checks that
 * bytes are filled only on Read and that error is empty exactly then. limit() writes a patterned
 * file and checks two things: read keeps at most the limit, and the status is Truncated only when
 * the file is longer than that limit.
 */
#include "HostileFiles.h"
#include "core/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Files that are not what they seem: nothing may block on them or read them without end.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void hostile_data();
    void hostile();
    void limit_data();
    void limit();
};

using Status = RegularFile::Status;
// Lets the enum be held in a QVariant, which a QTest data column and QFETCH need.
Q_DECLARE_METATYPE(RegularFile::Status)

void TestRegularFile::hostile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("regular");

    QTest::newRow("a regular file is read") << "file" << Status::Read << true;
    QTest::newRow("nothing there") << "none" << Status::Missing << false;
    QTest::newRow("a dangling link is missing") << "dangling link" << Status::Missing << false;
    QTest::newRow("a FIFO with no writer does not block") << "fifo" << Status::NotRegular << false;
    QTest::newRow("a link to a FIFO") << "fifo link" << Status::NotRegular << false;
    QTest::newRow("a link to /dev/zero is not read")
        << "device link" << Status::NotRegular << false;
    QTest::newRow("a directory") << "directory" << Status::NotRegular << false;
    // A link to itself cannot be resolved, and that counts as Unreadable rather than Missing or
    // NotRegular.
    QTest::newRow("a symlink loop") << "symlink loop" << Status::Unreadable << false;
}

void TestRegularFile::hostile()
{
    QFETCH(QString, kind);
    QFETCH(Status, status);
    QFETCH(bool, regular);
    QTemporaryDir dir;
    const QString path = dir.filePath("thing");
    makeHostileFile(kind, path);
    // If setting up the path already failed the current test, stop before reading a path that is
    // not what the row names.
    if (QTest::currentTestFailed())
        return;

    // The 1024-byte limit is far above the three bytes of the regular case, so only the kind of
    // path decides the status here.
    const RegularFile f = RegularFile::read(path, 1024);
    QCOMPARE(f.status, status);
    QCOMPARE(f.bytes, status == Status::Read ? QByteArray("abc") : QByteArray());
    QCOMPARE(f.error.isEmpty(), status == Status::Read);
    QCOMPARE(RegularFile::isRegular(path), regular);
}

void TestRegularFile::limit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Status>("status");
    QTest::addColumn<int>("kept");

    QTest::newRow("empty") << 0 << 10 << Status::Read << 0;
    QTest::newRow("below the limit") << 9 << 10 << Status::Read << 9;
    QTest::newRow("exactly the limit") << 10 << 10 << Status::Read << 10;
    QTest::newRow("one byte over") << 11 << 10 << Status::Truncated << 10;
    // With 300000 bytes against a 100000 limit, the file takes more than one read and must still
    // be cut at exactly 100000.
    QTest::newRow("far over, beyond the first read")
        << 300000 << 100000 << Status::Truncated << 100000;
    // A zero limit keeps nothing, and the five bytes left unread make the status Truncated rather
    // than Read.
    QTest::newRow("zero limit") << 5 << 0 << Status::Truncated << 0;
}

void TestRegularFile::limit()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QFETCH(Status, status);
    QFETCH(int, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath("f");
    QByteArray content(size, 0);
    // Letters a to z repeat through the file, so a cut at the wrong offset shows up as different
    // bytes in content.left(kept).
    for (int i = 0; i < size; ++i)
        content[i] = char('a' + i % 26);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();

    const RegularFile f = RegularFile::read(path, limit);
    QCOMPARE(f.status, status);
    QCOMPARE(f.bytes, content.left(kept));
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_RegularFile.moc"
