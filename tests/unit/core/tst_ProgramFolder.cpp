/*
 * Checks programFolderOf against folder layouts built under a temporary root. Each data row names
 * the folders to create, the executable's folder and the folder expected back, and folder()
 * creates them and compares full paths. The rows set the order of choice. The executable's own
 * folder wins when its resource folders sit beside it, and a sounds/ folder alone is enough.
 * Otherwise share/tolvane under the parent prefix is used when it exists. Failing both, the answer
 * is the executable's folder.
 */
#include "core/ProgramFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Where the program finds graph/, sounds/ and help.txt: beside itself, or where an install put
// them.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void folder_data();
    void folder();
};

void TestProgramFolder::folder_data()
{
    QTest::addColumn<QStringList>("folders"); // made under a temporary root
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("expected");

    QTest::newRow("build tree: beside the executable")
        << QStringList{"build/graph", "build/sounds"} << "build"
        << "build";
    QTest::newRow("installed: share/tolvane of the prefix")
        << QStringList{"usr/bin", "usr/share/tolvane/graph", "usr/share/tolvane/sounds"}
        << "usr/bin"
        << "usr/share/tolvane";
    // Only sounds/ exists beside usr/bin here, and that alone beats a full install under
    // usr/share/tolvane.
    QTest::newRow("a copy with its own folders wins over an install")
        << QStringList{"usr/bin/sounds", "usr/share/tolvane/sounds"} << "usr/bin"
        << "usr/bin";
    // The prefix of opt/x is opt, and opt/share/tolvane does not exist, so the fallback is the
    // executable's folder itself.
    QTest::newRow("neither: the executable's folder") << QStringList{"opt/x"} << "opt/x"
                                                      << "opt/x";
}

void TestProgramFolder::folder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executableDir);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &f : folders)
        QVERIFY(QDir(root.path()).mkpath(f));
    // Both sides come from root.filePath, so absolute paths under the same temporary root are
    // compared, and everything goes when root leaves scope.
    QCOMPARE(programFolderOf(root.filePath(executableDir)), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_ProgramFolder.moc"
