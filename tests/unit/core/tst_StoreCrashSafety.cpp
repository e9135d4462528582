#include "SaverGenerations.h"
#include "TempHome.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>

// The store on disk survives the program being killed in the middle of a save.
class TestStoreCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSavingLeavesOldOrNew();
};

namespace {

struct OnDisk
{
    int settings = -1; // generation of the Settings section; -1 when torn or missing
    int alarms = -1;   // generation of the Alarms section; -1 when torn or missing
};

OnDisk readBack(const QString &path)
{
    SettingsStore store(path);
    AppContext app(store, QStringLiteral("/nonexistent"));
    LoadSettings(app);
    OnDisk disk;
    const int n = savergen::generationOf(app.settings.BkPic);
    if (n >= 0 && app.settings.HowTM == n % 256 && !app.settings.PlaySound &&
        !app.settings.EnableHealthHelp)
        disk.settings = n;
    const QStringList alarms = readAlarmValues(store);
    const qsizetype at = alarms.value(0).indexOf(QLatin1String("generation "));
    const int m =
        at < 0 ? -1 : alarms.value(0).mid(at + 11).section(QLatin1Char(','), 0, 0).toInt();
    if (m >= 0 && alarms == savergen::alarms(m))
        disk.alarms = m;
    return disk;
}

} // namespace

void TestStoreCrashSafety::killedWhileSavingLeavesOldOrNew()
{
    TempHome home;
    const QString path = home.settingsFile();
    {
        SettingsStore store(path);
        AppContext app(store, QStringLiteral("/nonexistent"));
        LoadSettings(app);
        app.settings.BkPic = savergen::picture(0);
        app.settings.HowTM = 0;
        app.settings.PlaySound = app.settings.EnableHealthHelp = false;
        QVERIFY(SaveSettings(app));
        QVERIFY(writeAlarmValues(store, savergen::alarms(0)));
    }
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QByteArray context = "seed " + QByteArray::number(seed);

    OnDisk last{0, 0};
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(TOLVANE_STORE_SAVER), {path});
        QVERIFY2(saver.waitForStarted(), context);
        // From before the first save to several saves in.
        QTest::qSleep(random.bounded(1, 120));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY2(saver.waitForFinished(), context);
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        // The last save each section reported, and the one it may have been in the middle of.
        OnDisk reported = last;
        for (const QByteArray &line : saver.readAllStandardOutput().split('\n')) {
            if (line.startsWith("S "))
                reported.settings = line.mid(2).toInt();
            else if (line.startsWith("A "))
                reported.alarms = line.mid(2).toInt();
        }
        const OnDisk disk = readBack(path);
        const QByteArray state = context + ", round " + QByteArray::number(round) + ": on disk S" +
                                 QByteArray::number(disk.settings) + " A" +
                                 QByteArray::number(disk.alarms) + ", reported S" +
                                 QByteArray::number(reported.settings) + " A" +
                                 QByteArray::number(reported.alarms);
        QVERIFY2(disk.settings == reported.settings || disk.settings == reported.settings + 1,
                 state);
        QVERIFY2(disk.alarms == reported.alarms || disk.alarms == disk.settings, state);
        last = disk;
    }
    // No temporary file of an interrupted save is left beside the store.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
}

QTEST_GUILESS_MAIN(TestStoreCrashSafety)
#include "tst_StoreCrashSafety.moc"
