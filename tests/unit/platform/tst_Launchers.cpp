/*
 * Tests which date-and-time tool is found and started when PATH holds only one temporary folder,
 * and how the two web page addresses are built from a site address. init gives each test function,
 * and each of its data rows, a fresh folder and points PATH at it. cleanup puts PATH back and
 * deletes the folder, so scripts made for one row never reach the next. makeTool writes shell
 * scripts into that folder, and the lookup sees nothing else. The page tests only compare strings
 * and start nothing.
 */
#include "platform/DateTimeSettings.h"
#include "platform/WebPages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the menu starts outside the program: the desktop's date-and-time tool and the maker's
// web pages.
class TestLaunchers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstKnownToolOnPath_data();
    void firstKnownToolOnPath();
    void toolStartsDetachedWithItsArguments();
    void noToolStartsNothing();
    void pageAddresses_data();
    void pageAddresses();

private:
    // An executable script in the fake PATH folder that writes its arguments to `log`. PATH
    // holds only that folder, so the script names its one outside command in full.
    void makeTool(const QString &name, const QString &log = QStringLiteral("/dev/null"));

    // Held through a pointer so that init can make a new folder and cleanup can delete it between
    // rows.
    std::unique_ptr<QTemporaryDir> m_bin;
    QByteArray m_oldPath;
};

void TestLaunchers::init()
{
    m_bin = std::make_unique<QTemporaryDir>();
    // Saved before the swap so that cleanup can put the old PATH back.
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", m_bin->path().toLocal8Bit());
}

void TestLaunchers::cleanup()
{
    qputenv("PATH", m_oldPath);
    // Resetting the pointer deletes the temporary folder and every script in it.
    m_bin.reset();
}

void TestLaunchers::makeTool(const QString &name, const QString &log)
{
    QFile f(m_bin->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The script prints its arguments one per line to log.part and then moves that file onto log,
    // so the log appears only when it is whole and a test waiting for it never reads half of it;
    // mv is named by its full path because PATH holds only the fake folder.
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.toLocal8Bit() + ".part'\n/bin/mv '" +
            log.toLocal8Bit() + ".part' '" + log.toLocal8Bit() + "'\n");
    f.close();
    // The execute bit is what makes a file count as an installed tool: noToolStartsNothing shows
    // that a file with the right name but without it is not found.
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
}

// Each row lists the scripts to install and the program and arguments expected; an empty program
// means no tool should be found.
void TestLaunchers::firstKnownToolOnPath_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("GNOME") << QStringList{"gnome-control-center"} << "gnome-control-center"
                           << QStringList{"datetime"};
    // Both versions are installed, the older one listed first, yet the newer one is chosen: the
    // lookup follows its own order of preference, not the order in which files were made.
    QTest::newRow("KDE Plasma 6 before 5")
        << QStringList{"kcmshell5", "kcmshell6"} << "kcmshell6" << QStringList{"kcm_clock"};
    QTest::newRow("KDE Plasma 5") << QStringList{"kcmshell5"} << "kcmshell5"
                                  << QStringList{"clock"};
    QTest::newRow("Cinnamon") << QStringList{"cinnamon-settings"} << "cinnamon-settings"
                              << QStringList{"calendar"};
    QTest::newRow("LXQt") << QStringList{"lxqt-admin-time"} << "lxqt-admin-time" << QStringList{};
    QTest::newRow("Xfce and MATE") << QStringList{"time-admin"} << "time-admin" << QStringList{};
    QTest::newRow("GNOME's tool comes first") << QStringList{"time-admin", "gnome-control-center"}
                                              << "gnome-control-center" << QStringList{"datetime"};
    QTest::newRow("an unknown tool is not used")
        << QStringList{"timedatectl"} << "" << QStringList{};
}

void TestLaunchers::firstKnownToolOnPath()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    for (const QString &name : installed)
        makeTool(name);
    // Every script in the fake folder was made by makeTool for this row, so the lookup can find
    // only what the row installed.
    const std::optional<platform::DateTimeTool> tool = platform::findDateTimeTool();
    if (program.isEmpty()) {
        QVERIFY(!tool);
        return;
    }
    QVERIFY(tool);
    // The expected program is the full path inside the fake folder, not the bare name.
    QCOMPARE(tool->program, m_bin->filePath(program));
    QCOMPARE(tool->arguments, arguments);
}

// The script writes the arguments it was started with; "clock\n" is the single argument for that
// tool, printed on one line.
void TestLaunchers::toolStartsDetachedWithItsArguments()
{
    const QString log = m_bin->filePath(QStringLiteral("started.txt"));
    makeTool(QStringLiteral("kcmshell5"), log);
    QVERIFY(platform::openDateTimeSettings());
    // Polled, because the tool is started detached and may not have run yet when
    // openDateTimeSettings returns.
    QTRY_VERIFY(QFile::exists(log));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("clock\n"));
}

// An empty file with a known tool's name but no execute bit: it is not found, and opening the
// settings reports failure.
void TestLaunchers::noToolStartsNothing()
{
    QFile notExecutable(m_bin->filePath(QStringLiteral("gnome-control-center")));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();
    QVERIFY(!platform::findDateTimeTool());
    QVERIFY(!platform::openDateTimeSettings());
}

// Each row gives a site address and the home and answers addresses expected; an empty expectation
// means an empty URL.
void TestLaunchers::pageAddresses_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("answers");
    QTest::newRow("no address, no page") << ""
                                         << ""
                                         << "";
    QTest::newRow("blank is no address") << "  "
                                         << ""
                                         << "";
    // With or without a trailing slash the site ends in exactly one slash; the home page then gets
    // the query "?us" and the answers page gets nothing added.
    QTest::newRow("site root") << "https://www.example.org"
                               << "https://www.example.org/?us"
                               << "https://www.example.org/";
    QTest::newRow("trailing slash") << "https://www.example.org/"
                                    << "https://www.example.org/?us"
                                    << "https://www.example.org/";
    // A folder in the site path is kept and gets the slash appended after it.
    QTest::newRow("site in a folder") << "http://example.org/clock"
                                      << "http://example.org/clock/?us"
                                      << "http://example.org/clock/";
}

void TestLaunchers::pageAddresses()
{
    QFETCH(QString, site);
    QFETCH(QString, home);
    QFETCH(QString, answers);
    QCOMPARE(platform::homePageUrl(site).toString(), home);
    QCOMPARE(platform::answersPageUrl(site).toString(), answers);
}

QTEST_MAIN(TestLaunchers)
#include "tst_Launchers.moc"
