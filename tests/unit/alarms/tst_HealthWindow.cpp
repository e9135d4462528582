#include "CharacterFixture.h"
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "alarms/AlertWindow.h"
#include "alarms/HealthWindow.h"
#include "app/Application.h"
#include "assistant/Assistant.h"
#include "assistant/CharacterFile.h"
#include "assistant/CharacterWindow.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "platform/Presence.h"
#include "platform/ScreenState.h"
#include "widgets/XPContainer.h"

#include <QDir>
#include <QTimer>
#include <QtTest>

// The health window: its timer applies the rules with the setting of the moment, each alert
// opens a silent window of its own, and the character walks up to it, speaks, and goes when an
// alert closes.
class TestHealthWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timerAppliesTheRulesWithThePresentSetting();
    void alertOpensItsOwnSilentWindow();
    void characterWalksUpAndSpeaks();
    void withoutACharacterTheAlertShowsAlone_data();
    void withoutACharacterTheAlertShowsAlone();
    void startUpLoadsItOnceAndAnyClosingAlertHidesTheCharacter();
    void workCountsFromTheLastResumeOrBreak();
    void alertWaitsUntilItCanBeSeenAndTheCharacterRests();
    void whatTheAlertsLoadedGoesOnceNoneIsOpen();

private:
    void writeCharacter(const QByteArray &bytes);
    static QStringList names(const QList<Assistant::Request> &requests);

    std::unique_ptr<ContextFixture> m_ctx;
    std::unique_ptr<ClockWindow> m_clock;
    std::unique_ptr<FakeTimeSource> m_time;
};

void TestHealthWindow::init()
{
    // The temporary folder is the program folder: the character file is looked for there.
    m_ctx = std::make_unique<ContextFixture>();
    m_ctx->load();
    QVERIFY(m_ctx->app().settings.EnableHealthHelp); // on unless the person turns it off
    const QString wav = m_ctx->path() + QLatin1String("/sounds/alarm.wav");
    QVERIFY(writeFile(wav, wavBytes(3000)));
    m_ctx->app().settings.SoundFile = wav;
    m_clock = std::make_unique<ClockWindow>(m_ctx->app());
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 3, 2), QTime(22, 59, 58)));
    m_time->setUptimeMs(3600 * 1000);
}

void TestHealthWindow::cleanup()
{
    m_time.reset();
    m_clock.reset();
    m_ctx.reset();
}

void TestHealthWindow::writeCharacter(const QByteArray &bytes)
{
    QVERIFY(
        writeFile(QDir(m_ctx->path()).filePath(QLatin1String(CharacterFile::kFileName)), bytes));
}

QStringList TestHealthWindow::names(const QList<Assistant::Request> &requests)
{
    QStringList out;
    for (const Assistant::Request &r : requests)
        out << r.toString();
    return out;
}

void TestHealthWindow::timerAppliesTheRulesWithThePresentSetting()
{
    HealthWindow health(m_ctx->app(), *m_clock);
    QCOMPARE(health.objectName(), QStringLiteral("frmHhlp"));
    QVERIFY(!health.timer()->isActive());
    health.load();
    // The rules apply a moment after start-up, then only at the moments that can bring an alert.
    QVERIFY(health.timer()->isActive());
    QVERIFY(health.timer()->isSingleShot());
    QCOMPARE(health.timer()->interval(), HealthWindow::kFirstCheckMs);
    QVERIFY(!health.isVisible()); // never seen

    health.Timer1_Timer();
    QVERIFY(health.openAlerts().isEmpty());
    QCOMPARE(health.timer()->interval(), 2004); // 23:00:00.004
    m_time->set(m_time->now().addMSecs(health.timer()->interval()));
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1);
    AlertWindow *alert = health.openAlerts().first();
    QCOMPARE(alert->title()->Caption(), QStringLiteral("该休息了~"));
    QCOMPARE(alert->message(),
             QStringLiteral("现在是23点了,您该休息了,不要影响明天的学习或工作哦!"));
    QCOMPARE(health.timer()->interval(), 3600 * 1000); // the next hour
    m_time->advanceSeconds(2);
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1); // once in the hour

    // Switched off, the timer rests and the next hour passes without an alert; switched on again,
    // the rules apply at once.
    m_ctx->app().settings.EnableHealthHelp = false;
    m_time->setTime(QTime(0, 0, 0));
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1);
    QVERIFY(!health.timer()->isActive());
    m_ctx->app().settings.EnableHealthHelp = true;
    health.recheck();
    QTRY_COMPARE(health.openAlerts().size(), 2);
    QCOMPARE(health.openAlerts().last()->message(),
             QStringLiteral("现在是0点了,您该休息了,不要影响明天的学习或工作哦!"));
    QVERIFY(health.timer()->isActive());
}

void TestHealthWindow::alertOpensItsOwnSilentWindow()
{
    HealthWindow health(m_ctx->app(), *m_clock);
    health.load();
    health.Alert(QStringLiteral("标题"), QStringLiteral("<i>文字</i>"));
    health.Alert(QStringLiteral("第二"), QStringLiteral("又一个"));
    const QList<AlertWindow *> alerts = health.openAlerts();
    QCOMPARE(alerts.size(), 2);
    QVERIFY(alerts[0] != alerts[1]);
    for (AlertWindow *alert : alerts) {
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->windowTitle(), QStringLiteral("助手提示"));
        QVERIFY(alert->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(alert->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!alert->loopTimer()->isActive());
    }
    // Both at the same centred place, the newer on top of the older.
    QCOMPARE(alerts[0]->pos(), alerts[1]->pos());
    QCOMPARE(alerts[0]->title()->Caption(), QStringLiteral("标题"));
    QCOMPARE(alerts[0]->message(), QStringLiteral("<i>文字</i>"));
    QCOMPARE(alerts[1]->title()->Caption(), QStringLiteral("第二"));
    QTest::qWait(600);
    QVERIFY(!m_ctx->app().sound.isPlaying());

    // Closing one acknowledges the alarm of the minute and leaves the other open.
    m_ctx->app().alarms.AlarmAcknowledged = false;
    QPointer<AlertWindow> first = alerts[0];
    first->close();
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    QTRY_VERIFY(!first); // deleted
    QCOMPARE(health.openAlerts(), QList<AlertWindow *>{alerts[1]});
}

void TestHealthWindow::characterWalksUpAndSpeaks()
{
    writeCharacter(CharacterFile::write(tinyCharacter()));
    HealthWindow health(m_ctx->app(), *m_clock);
    health.load();
    QVERIFY(!health.AgentCharacter); // read at the first alert, not before
    Assistant *character = health.agent();
    QVERIFY(character);
    QVERIFY(!character->isShown());
    QVERIFY(!character->SoundEffectsOn());

    health.Alert(QStringLiteral("该休息了~"), QStringLiteral("现在是23点了"));
    AlertWindow *alert = health.openAlerts().value(0);
    QVERIFY(alert);
    const QPoint corner = alert->frameGeometry().topLeft();
    QCOMPARE(
        names(character->requests()),
        (QStringList{"Show",
                     QStringLiteral("MoveTo %1,%2 speed 5").arg(corner.x() - 100).arg(corner.y()),
                     "Play Acknowledge", "Speak 那确实！", "Play Suggest", "Speak 快去休息吧!"}));
    QVERIFY(character->SoundEffectsOn());
    QVERIFY(character->isShown());
    QTRY_COMPARE_WITH_TIMEOUT(character->window()->pos(), corner - QPoint(100, 0), 10000);

    alert->close();
    QVERIFY(character->requests().size() <= 1); // the Hide, if it still runs
    QTRY_VERIFY(!character->isShown());
    QVERIFY(!character->isAnimating());
}

void TestHealthWindow::withoutACharacterTheAlertShowsAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("truncated file") << CharacterFile::write(tinyCharacter()).left(300);
    QTest::newRow("not a character") << QByteArray("merlin\n");
}

void TestHealthWindow::withoutACharacterTheAlertShowsAlone()
{
    QFETCH(QByteArray, file);
    if (!file.isEmpty())
        writeCharacter(file);
    HealthWindow health(m_ctx->app(), *m_clock);
    health.load();
    QVERIFY(!health.agent());
    QVERIFY(health.timer()->isActive());
    m_time->advanceSeconds(2);
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1);
    health.openAlerts().first()->close();
    QTRY_VERIFY(health.openAlerts().isEmpty());
}

void TestHealthWindow::startUpLoadsItOnceAndAnyClosingAlertHidesTheCharacter()
{
    writeCharacter(CharacterFile::write(tinyCharacter()));
    m_time->set(QDateTime(QDate(2026, 3, 2), QTime(7, 4, 59)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    HealthWindow &health = app.healthWindow();
    QVERIFY(!health.isLoaded());
    app.load();
    QVERIFY(health.isLoaded());
    Assistant *character = health.agent();
    QVERIFY(character);
    app.RefreshA(); // the reload shows it again: still the same character
    QCOMPARE(health.agent(), character);

    health.Alert(QStringLiteral("该休息了~"), QStringLiteral("x"));
    QVERIFY(character->isShown());
    // The alarm's own alert comes and is closed: the character goes too.
    m_time->setTime(QTime(7, 5, 0));
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    app.alarmAlert()->close();
    QTRY_VERIFY(!character->isShown());
    QCOMPARE(health.openAlerts().size(), 1);
}

// The work counts from the latest of the system's start, the last resume and the end of the
// last break: ten minutes or more locked or without input, the idle time asked for just when a
// pause would become a break.
void TestHealthWindow::workCountsFromTheLastResumeOrBreak()
{
    using platform::ScreenState;
    constexpr qint64 Minute = 60 * 1000;
    m_time->set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    ScreenState screen;
    platform::Presence presence;
    HealthWindow health(m_ctx->app(), *m_clock);
    health.watch(screen, presence);
    health.load();
    QCOMPARE(health.work(), HealthRules::Work{});

    m_time->sleepSeconds(3600);
    health.Timer1_Timer();
    const qint64 resumed = m_time->uptimeMs();
    QCOMPARE(health.work().sinceMs, resumed);
    QVERIFY(!health.idleTimer()->isActive()); // nothing tells the idle time

    // Locked half a minute after the last input, back 9 minutes after it: no break.
    presence.setIdleMs(30 * 1000);
    screen.setHiding(ScreenState::SessionLock, true);
    QCOMPARE(health.work().awaySinceMs, m_time->uptimeMs() - 30 * 1000);
    QVERIFY(!health.idleTimer()->isActive()); // the lock marks the pause
    m_time->advanceSeconds(8 * 60 + 30);
    presence.setIdleMs(0);
    screen.setHiding(ScreenState::SessionLock, false);
    QCOMPARE(health.work(), (HealthRules::Work{resumed, -1}));
    QCOMPARE(health.idleTimer()->interval(), HealthRules::BreakMs + 4);
    // Ten minutes: a break.
    screen.setHiding(ScreenState::XScreenSaver, true);
    m_time->advanceSeconds(10 * 60);
    screen.setHiding(ScreenState::XScreenSaver, false);
    QCOMPARE(health.work(), (HealthRules::Work{m_time->uptimeMs(), -1}));

    // Four minutes without input: asked again when they would be ten.
    m_time->advanceSeconds(4 * 60);
    presence.setIdleMs(4 * Minute);
    presence.askIdle();
    QCOMPARE(health.idleTimer()->interval(), 6 * Minute + 4);
    // Ten: away since the last input, asked once a minute.
    const qint64 working = health.work().sinceMs;
    m_time->advanceSeconds(6 * 60);
    presence.setIdleMs(10 * Minute);
    presence.askIdle();
    QCOMPARE(health.work(), (HealthRules::Work{working, m_time->uptimeMs() - 10 * Minute}));
    QCOMPARE(health.idleTimer()->interval(), HealthWindow::kAwayPollMs);
    QCOMPARE(HealthRules::continuousWorkMs(m_time->uptimeMs(), health.work()), 0);
    // Back five seconds ago, after half an hour.
    m_time->advanceSeconds(20 * 60);
    presence.setIdleMs(5000);
    presence.askIdle();
    QCOMPARE(health.work(), (HealthRules::Work{m_time->uptimeMs() - 5000, -1}));
    QCOMPARE(health.idleTimer()->interval(), HealthRules::BreakMs - 5000 + 4);

    // Started after the system slept, the program counts from its own start.
    HealthWindow later(m_ctx->app(), *m_clock);
    later.load();
    QCOMPARE(later.work().sinceMs, m_time->uptimeMs());
}

// While nobody can see the screen, or a full-screen window is active, an alert that falls due
// waits and then comes once, the latest due; the character rests while the screen is hidden.
void TestHealthWindow::alertWaitsUntilItCanBeSeenAndTheCharacterRests()
{
    using platform::ScreenState;
    writeCharacter(CharacterFile::write(tinyCharacter()));
    m_time->setUptimeMs(0);
    ScreenState screen;
    platform::Presence presence;
    HealthWindow health(m_ctx->app(), *m_clock);
    health.watch(screen, presence);
    health.load();

    screen.setHiding(ScreenState::XScreenSaver, true);
    QVERIFY(!health.mayShow());
    for (const QTime &hour : {QTime(23, 0, 0, 4), QTime(0, 0, 0, 4)}) {
        m_time->set(QDateTime(m_time->now().date(), hour));
        health.Timer1_Timer();
        QVERIFY(health.openAlerts().isEmpty());
    }
    screen.setHiding(ScreenState::XScreenSaver, false);
    QTRY_COMPARE(health.openAlerts().size(), 1);
    QCOMPARE(health.openAlerts().first()->message(),
             QStringLiteral("现在是0点了,您该休息了,不要影响明天的学习或工作哦!"));
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1);

    Assistant *character = health.agent();
    QVERIFY(character && character->isShown());
    QVERIFY(character->isAnimating());
    screen.setHiding(ScreenState::SessionLock, true);
    QVERIFY(character->isPaused());
    QVERIFY(!character->isAnimating());
    screen.setHiding(ScreenState::SessionLock, false);
    QVERIFY(!character->isPaused());
    QVERIFY(character->isAnimating());

    presence.setBusy(platform::Presence::FullScreen, true);
    m_time->setTime(QTime(1, 0, 0, 4));
    health.Timer1_Timer();
    QCOMPARE(health.openAlerts().size(), 1);
    presence.setBusy(platform::Presence::FullScreen, false);
    QTRY_COMPARE(health.openAlerts().size(), 2);
    QCOMPARE(health.openAlerts().last()->message(),
             QStringLiteral("现在是1点了,您该休息了,不要影响明天的学习或工作哦!"));
}

// A moment after the last alert closed, the character and the alarm's window go; the next alerts
// load them anew, the alarm's window with the sound position it had read.
void TestHealthWindow::whatTheAlertsLoadedGoesOnceNoneIsOpen()
{
    writeCharacter(CharacterFile::write(tinyCharacter()));
    m_time->set(QDateTime(QDate(2026, 3, 2), QTime(7, 4, 59)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    HealthWindow &health = app.healthWindow();
    app.load();
    health.Alert(QStringLiteral("该休息了~"), QStringLiteral("x"));
    m_time->setTime(QTime(7, 5, 0));
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    QVERIFY(health.AgentCharacter);
    QTRY_VERIFY(app.alarmAlert()->loopTimer()->isActive()); // the sound started
    app.alarmAlert()->LastPos = 1234;

    app.alarmAlert()->close();
    health.openAlerts().first()->close();
    QTRY_VERIFY_WITH_TIMEOUT(!app.alarmAlert(), Application::kReleaseAfterCloseMs + 5000);
    QVERIFY(!health.AgentCharacter);

    m_time->set(QDateTime(QDate(2026, 3, 3), QTime(7, 5, 0)));
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    QCOMPARE(app.alarmAlert()->LastPos, 1234);
    health.Alert(QStringLiteral("该休息了~"), QStringLiteral("y"));
    QVERIFY(health.AgentCharacter && health.AgentCharacter->isShown());
}

QTEST_MAIN(TestHealthWindow)
#include "tst_HealthWindow.moc"
