/*
 * Drives the clock program's start-up, fade-in, exit fade-out and settings save through
 * Application, using a temporary home and a fake time source. It also checks the pure fade step
 * functions against worked sequences, and tests the single-copy lock and the start-with-system
 * desktop entry. Each test builds a SettingsStore, then an AppContext over it, then an Application
 * over that context. The order matters because each constructor takes the one before it. init
 * gives every test a fresh TempHome and FakeTimeSource, so settings files, lock files and
 * autostart entries never carry over between tests.
 */
#include "FakeTimeSource.h"
#include "TempHome.h"
#include "app/Application.h"
#include "app/SingleInstance.h"
#include "clock/ClockWindow.h"
#include "clock/Fade.h"
#include "clock/Fader.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "platform/AutoRunEntry.h"
#include "shell/MenuHost.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

// Start-up, the fades and the exit path, and the start-with-system entry.
class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fadeInSequence_data();
    void fadeInSequence();
    void fadeOutSequence_data();
    void fadeOutSequence();

    void startUpPlacesAndFadesIn();
    void exitSavesUnfadedAlphaAndEnds();
    void laterExitRequestsAreIgnored_data();
    void laterExitRequestsAreIgnored();
    void reloadReadsTheStoreAgain();

    void onlyOneCopyHoldsTheLock();
    void aLockThatCannotBeTakenIsNoOtherCopy_data();
    void aLockThatCannotBeTakenIsNoOtherCopy();
    void autoRunEntry();
    void execValueQuoting_data();
    void execValueQuoting();

private:
    void writeSettings(const QByteArray &text);

    // Made anew in init for each test. Its settings file, runtime folder and configuration home
    // are the places the code under these tests reads and writes.
    std::unique_ptr<TempHome> m_home;
    // Held from init to cleanup without being used directly by any test below; only its lifetime
    // matters here.
    std::unique_ptr<FakeTimeSource> m_time;
};

void TestLifecycle::init()
{
    m_home = std::make_unique<TempHome>();
    m_time = std::make_unique<FakeTimeSource>();
}

void TestLifecycle::cleanup()
{
    // Released in the reverse order of init, so the temporary home outlives the time source.
    m_time.reset();
    m_home.reset();
}

void TestLifecycle::writeSettings(const QByteArray &text)
{
    // The settings file's folder is made first, since opening the QFile does not create missing
    // directories. The file is flushed and closed when f goes out of scope.
    QDir().mkpath(QFileInfo(m_home->settingsFile()).absolutePath());
    QFile f(m_home->settingsFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The levels handed to TM, and the alpha the window ends with, starting from TM(1).
void TestLifecycle::fadeInSequence_data()
{
    // As the rows expect, a step of 2 is taken while the level is still below howTM. So 255 gives
    // 2, 4, …, 256 in 128 calls, and 200 gives 2, …, 200 in 100 calls.
    QTest::addColumn<int>("howTM");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<int>("finalAlpha");
    // The last level handed over is 256, yet the window's alpha stops at 254, so the alpha is not
    // simply the last level.
    QTest::newRow("255 ends at 254") << 255 << 128 << 256 << 254;
    QTest::newRow("200 ends at 200") << 200 << 100 << 200 << 200;
    QTest::newRow("1 makes one step, to 2") << 1 << 1 << 2 << 2;
    // howTM 0 gives no step at all, so the alpha keeps its starting value of 1.
    QTest::newRow("0 stays at 1") << 0 << 0 << 0 << 1;
}

void TestLifecycle::fadeInSequence()
{
    QFETCH(int, howTM);
    QFETCH(int, calls);
    QFETCH(int, lastLevel);
    QFETCH(int, finalAlpha);
    // Starts from level 0 with the window at alpha 1. fadeInStep moves level itself and returns no
    // value once the fade is over, which ends the loop.
    qint16 level = 0;
    int alpha = 1;
    QList<int> levels;
    while (const auto next = fade::fadeInStep(level, qint16(howTM))) {
        levels.append(*next);
        alpha = fade::alphaAfterTM(alpha, *next);
    }
    QCOMPARE(levels.size(), calls);
    if (calls > 0) {
        QCOMPARE(levels.first(), 2);
        QCOMPARE(levels.last(), lastLevel);
    }
    QCOMPARE(alpha, finalAlpha);
    QCOMPARE(level, qint16(0)); // reset when the fade-in ends
}

void TestLifecycle::fadeOutSequence_data()
{
    // Steps go down by 2 from howTM while the value is above 10. So 255 gives 253, 251, …, 11, 9
    // and 200 gives 198, …, 12, 10; 1 and 0 give no step.
    QTest::addColumn<int>("howTM");
    QTest::addColumn<QList<int>>("firstAndLast");
    QTest::newRow("255 passes 253 to 9") << 255 << QList<int>{253, 9};
    QTest::newRow("200 passes 198 to 10") << 200 << QList<int>{198, 10};
    QTest::newRow("1 ends at once") << 1 << QList<int>{};
    QTest::newRow("0 ends at once") << 0 << QList<int>{};
}

void TestLifecycle::fadeOutSequence()
{
    QFETCH(int, howTM);
    QFETCH(QList<int>, firstAndLast);
    qint16 value = qint16(howTM);
    QList<int> levels;
    while (const auto next = fade::fadeOutStep(value))
        levels.append(*next);
    if (firstAndLast.isEmpty()) {
        QVERIFY(levels.isEmpty());
    } else {
        QCOMPARE(levels.first(), firstAndLast.first());
        QCOMPARE(levels.last(), firstAndLast.last());
    }
    // Whatever howTM was, the value left behind is at most 10; an odd start ends at 9.
    QVERIFY(value <= 10);
}

void TestLifecycle::startUpPlacesAndFadesIn()
{
    // The store keeps positions at 15 units per pixel, as the expected position shows: 1500 / 15 =
    // 100 and 3000 / 15 = 200.
    writeSettings("[Settings]\nfrmleft=1500\nfrmtop=3000\nHowTM=200\n");
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    ClockWindow &clock = app.clock();
    QVERIFY(clock.isVisible());
    QCOMPARE(clock.pos(), QPoint(100, 200));
    QCOMPARE(clock.size(), QSize(96, 96));
    QVERIFY(clock.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(clock.windowFlags() & Qt::FramelessWindowHint);
    // The fade-in runs on the event loop, so QTRY_VERIFY spins it until the fader reports the fade
    // over. Then the alpha equals HowTM and the level is back at 0.
    QTRY_VERIFY(!app.fader().isFadingIn());
    QCOMPARE(clock.alpha(), 200);
    QCOMPARE(app.fader().FadeInLevel, qint16(0));
}

void TestLifecycle::exitSavesUnfadedAlphaAndEnds()
{
    // No settings file is written here, so the application starts from what the store yields when
    // empty.
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    QSignalSpy finished(&app, &Application::finished);
    app.load();
    app.clock().move(300, 150); // where a drag left it
    app.clock().close();        // a window-manager close request takes the exit path
    // close() does not hide the window at once. It stays up while the fade-out runs, and finished
    // is emitted once that is done.
    QVERIFY(app.clock().isVisible());
    QTRY_COMPARE(finished.size(), 1);
    // The fade-out lowers HowTM in memory to 10 or less, but the saved HowTM is the level from
    // before the fade-out, 255 here.
    QVERIFY(ctx.settings.HowTM <= 10);
    SettingsStore saved(m_home->settingsFile());
    QCOMPARE(saved.read(QStringLiteral("Settings"), QStringLiteral("HowTM")),
             QStringLiteral("255"));
    // The dragged position is saved in store units: 300 × 15 = 4500 and 150 × 15 = 2250.
    QCOMPARE(saved.read(QStringLiteral("Settings"), QStringLiteral("frmleft")),
             QStringLiteral("4500"));
    QCOMPARE(saved.read(QStringLiteral("Settings"), QStringLiteral("frmtop")),
             QStringLiteral("2250"));
}

void TestLifecycle::laterExitRequestsAreIgnored_data()
{
    QTest::addColumn<bool>("afterFadeOut");
    QTest::newRow("during the fade-out") << false;
    // Between the end of the fade-out and the end of the event loop.
    QTest::newRow("after the fade-out") << true;
}

void TestLifecycle::laterExitRequestsAreIgnored()
{
    QFETCH(bool, afterFadeOut);
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    QSignalSpy finished(&app, &Application::finished);
    app.load();
    // Starts the exit path. A second request then comes either mid-fade or after finished, and it
    // must neither restart the fade-out, emit finished again nor change the saved level.
    app.QueryUnload();
    if (afterFadeOut)
        QTRY_COMPARE(finished.size(), 1);
    else
        QTRY_VERIFY(ctx.settings.HowTM < 200); // well into the fade-out
    app.QueryUnload();
    app.clock().close();
    // Whichever moment the repeated requests came at, the count stays 1 and no fade-out is left
    // running.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!app.fader().isFadingOut());
    QCOMPARE(SettingsStore(m_home->settingsFile())
                 .read(QStringLiteral("Settings"), QStringLiteral("HowTM")),
             QStringLiteral("255"));
}

void TestLifecycle::reloadReadsTheStoreAgain()
{
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    QTRY_VERIFY(!app.fader().isFadingIn());
    // HowTM and ontop are changed and saved, then HowTM in memory is changed again, so only a
    // reread of the store can bring back 100.
    ctx.settings.HowTM = 100;
    ctx.settings.ontop = false;
    QVERIFY(SaveSettings(ctx));
    ctx.settings.HowTM = 7; // whatever is in memory, the store wins
    app.clock().RefreshA();
    QCOMPARE(ctx.settings.HowTM, qint16(100));
    QCOMPARE(app.clock().alpha(), 1); // fading in again from 1
    // With ontop false the window is kept below other windows instead of above them.
    QVERIFY(app.clock().windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(!(app.clock().windowFlags() & Qt::WindowStaysOnTopHint));
    QTRY_COMPARE(app.clock().alpha(), 100);
}

void TestLifecycle::onlyOneCopyHoldsTheLock()
{
    // Both instances use the same lock file path, as two starts of the program would.
    const QString path = m_home->runtimeDir() + QLatin1String("/tolvane.lock");
    {
        // Scoped so both instances are destroyed before the stale file is written over the same
        // path.
        SingleInstance first(path);
        QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
        SingleInstance second(path);
        QCOMPARE(second.acquire(), SingleInstance::Outcome::AnotherCopyRuns);
        // A running copy is not an error, so problem stays empty, unlike the LockUnavailable
        // outcome.
        QCOMPARE(second.problem(), QString());
    }
    // A lock left by a copy that died (its process no longer exists) is taken over.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The stale file holds, one per line, a process number, a program name and this machine's host
    // name.
    stale.write("999999999\ntolvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance next(path);
    QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
}

void TestLifecycle::aLockThatCannotBeTakenIsNoOtherCopy_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("the runtime folder is a file") << true;
    // Root may write anywhere, so a full disk is shown by a file size limit of 0: the lock file
    // is made, and writing the owner into it fails as on a full tmpfs.
    QTest::newRow("the lock file cannot be written") << false;
}

void TestLifecycle::aLockThatCannotBeTakenIsNoOtherCopy()
{
    QFETCH(bool, folderIsAFile);
    QString path = m_home->runtimeDir() + QLatin1String("/tolvane.lock");
    if (folderIsAFile) {
        QFile file(m_home->runtimeDir() + QLatin1String("/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A path under a regular file cannot be created, so acquire must fail and leave no lock
        // file behind.
        path = file.fileName() + QLatin1String("/tolvane.lock");
    }
    SingleInstance::Outcome outcome = SingleInstance::Outcome::Acquired;
    QString problem;
    {
        // The file size limit and the SIGXFSZ handler are restored inside this block, before the
        // outcome is checked. A failing check below therefore cannot leave a zero file size limit
        // for the tests that follow.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignored, the signal turns the write's failure into an error (EFBIG) instead of an end.
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (!folderIsAFile) {
            rlimit none = saved;
            // Only the soft limit drops to 0 and the hard limit is kept, so the saved soft limit
            // can be set back without privileges.
            none.rlim_cur = 0;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        }
        SingleInstance instance(path);
        // Outcome and problem are read while the limit still applies; restoring follows at once.
        outcome = instance.acquire();
        problem = instance.problem();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
    QCOMPARE(outcome, SingleInstance::Outcome::LockUnavailable);
    // QVERIFY2 prints the problem text when it does not name the lock path.
    QVERIFY2(problem.contains(path), qPrintable(problem));
    // Nothing is left behind that a later start would take for a running copy.
    QVERIFY(!QFileInfo::exists(path));
    if (!folderIsAFile) {
        // With the limit back, the same path is taken at once, so the failed attempt left nothing
        // that blocks it.
        SingleInstance next(path);
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
    }
}

void TestLifecycle::autoRunEntry()
{
    // The entry must lie under the temporary configuration home, so the real user's autostart
    // folder is not written.
    const QString entry = platform::autoRunEntryPath();
    QVERIFY(entry.startsWith(m_home->configHome()));
    EnableAutoRun();
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    f.close();
    QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(text.contains(QStringLiteral("\nName=Korvel启动项\n")));
    // Exec holds the running test binary's own path in double quotes.
    QVERIFY(text.contains(QLatin1String("\nExec=\"") + QCoreApplication::applicationFilePath() +
                          QLatin1String("\"\n")));
    // Session managers start it once the panel, with its notification area, is up.
    for (const char *line : {"X-GNOME-Autostart-Delay=5", "X-KDE-autostart-after=panel",
                             "X-KDE-autostart-phase=2", "X-LXQt-Need-Tray=true"})
        QVERIFY2(text.contains(QLatin1Char('\n') + QLatin1String(line) + QLatin1Char('\n')), line);
    DisableAutoRun();
    QVERIFY(!QFile::exists(entry));
    DisableAutoRun(); // nothing to remove: harmless
    QVERIFY(!QFile::exists(entry));
}

void TestLifecycle::execValueQuoting_data()
{
    // Each row gives a path and the Exec value expected for it, exactly as the characters appear
    // in the file.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/tolvane/tolvane"
                           << "\"/opt/tolvane/tolvane\"";
    QTest::newRow("space") << "/home/a b/tolvane"
                           << "\"/home/a b/tolvane\"";
    // Each shell character gets a backslash inside the quotes, and that backslash is then doubled
    // by the file's string escaping. So $ is written as two backslashes followed by $.
    QTest::newRow("shell characters") << "/x/$HOME`id`\"q\""
                                      << R"("/x/\\$HOME\\`id\\`\\"q\\"")";
    // The single backslash is escaped to two inside the quotes, and each of those is doubled
    // again, so the file holds four.
    QTest::newRow("backslash") << R"(/x\y)"
                               << R"("/x\\\\y")";
    // % is doubled so it is not read as a field code such as %u.
    QTest::newRow("percent is not a field code") << "/x/100%u"
                                                 << "\"/x/100%%u\"";
}

void TestLifecycle::execValueQuoting()
{
    QFETCH(QString, path);
    QFETCH(QString, exec);
    QCOMPARE(platform::desktopExecValue(path), exec);

    // The entry written with that path passes the desktop's own validator.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator fails the test instead of skipping it.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
    const QString entry = m_home->path() + QLatin1String("/tolvane.desktop");
    // The whole entry is written, not just Exec, so every key in it passes through the validator.
    QVERIFY(platform::writeAutoRunEntry(entry, path));
    QProcess validate;
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished());
    const QByteArray output = validate.readAllStandardOutput() + validate.readAllStandardError();
    // Any output, warnings included, counts as failure even with exit code 0; the output is shown
    // when it fails.
    QVERIFY2(validate.exitCode() == 0 && output.isEmpty(), output.constData());
}

QTEST_MAIN(TestLifecycle)
#include "tst_Lifecycle.moc"
