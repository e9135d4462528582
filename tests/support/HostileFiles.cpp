/*
 * Creates, on demand, the things other than a plain file that a reader may meet at a path. Each is
 * made by a POSIX or Qt call whose failure fails the running test through QVERIFY or QCOMPARE.
 */
#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

void makeHostileFile(const QString &kind, const QString &path)
{
    // The path in the local file-system encoding, as the POSIX mkfifo call needs.
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("file")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("abc"), 3);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("fifo link")) {
        const QString pipe = path + QLatin1String(".pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, path));
    } else if (kind == QLatin1String("device link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("symlink loop")) {
        // A link that names its own path, so resolving it never reaches a file.
        QVERIFY(QFile::link(path, path));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(path + QLatin1String(".nowhere"), path));
    } else {
        // An unknown kind fails the test; "none" passes here and nothing is made.
        QVERIFY2(kind == QLatin1String("none"), qPrintable(QLatin1String("unknown kind ") + kind));
    }
}

QStringList nonRegularKinds()
{
    return {QStringLiteral("fifo"), QStringLiteral("fifo link"), QStringLiteral("device link"),
            QStringLiteral("directory"), QStringLiteral("symlink loop")};
}

bool makeSparseFile(const QString &path, qint64 size)
{
    QFile f(path);
    // Resizing an empty file upwards extends it without writing any data; false if either the open
    // or the resize fails.
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}
