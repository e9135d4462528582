#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "alarms/AlertWindow.h"
#include "alarms/HealthWindow.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "clock/FaceGeometry.h"
#include "core/AppContext.h"
#include "core/AudioDevice.h"
#include "core/SettingsStore.h"
#include "platform/Presence.h"
#include "platform/ScreenState.h"
#include "shell/MenuHost.h"
#include "shell/PopupMenu.h"
#include "widgets/XPContainer.h"

#include <QTest>
#include <QTimer>

using platform::ScreenState;

// What the program does with the platform's news: the screen hidden by a screen saver or a lock
// and shown again, the wall clock jumping, the health alerts switched in the menu.
class TestPlatformEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alarmRingsWhileTheScreenIsHidden();
    void wallClockJumpBringsWhatCameDueAtOnce();
    void switchingHealthAlertsOnAppliesTheRulesAtOnce();

private:
    std::unique_ptr<ContextFixture> m_ctx;
    QString m_wav;
};

void TestPlatformEvents::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_wav = m_ctx->path() + QLatin1String("/sounds/alarm.wav");
    QVERIFY(writeFile(m_wav, wavBytes(300)));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SoundFile"), m_wav);
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
}

void TestPlatformEvents::cleanup()
{
    m_ctx.reset();
    AudioDevice::setBuffering(AudioDevice::Buffering::Prompt);
    AudioDevice::closeIfIdle();
}

void TestPlatformEvents::alarmRingsWhileTheScreenIsHidden()
{
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 4, 30)));
    ScreenState screen;
    platform::Presence presence;
    Application app(m_ctx->app());
    app.watchScreen(screen, presence);
    app.load();
    ClockWindow &clock = app.clock();
    QTimer *timer1 = clock.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(!clock.screenHidden());

    screen.setHiding(ScreenState::XScreenSaver, true);
    QVERIFY(clock.screenHidden());
    QCOMPARE(timer1->interval(), 30004);              // the next whole minute, for the alarms
    screen.setHiding(ScreenState::SessionLock, true); // locked under the saver

    time.setTime(QTime(7, 5, 0, 4));
    clock.Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->title()->Caption(), QStringLiteral("07:05的闹钟"));
    QCOMPARE(timer1->interval(), 60000);
    // The sound starts once the window is shown, on the output's long buffers, and the mixer
    // repeats it: the loop's tick rests.
    SoundChannel &sound = m_ctx->app().sound;
    QTRY_VERIFY(sound.isPlaying());
    QVERIFY(sound.isRepeating());
    QVERIFY(!alert->loopTimer()->isActive());
    QCOMPARE(AudioDevice::outputRate(), 11025);

    // The saver ends, the session is still locked; then it is unlocked.
    time.setTime(QTime(7, 5, 12, 300));
    screen.setHiding(ScreenState::XScreenSaver, false);
    QVERIFY(clock.screenHidden());
    screen.setHiding(ScreenState::SessionLock, false);
    QVERIFY(!clock.screenHidden());
    QCOMPARE(clock.hands(), face::hands(QTime(7, 5, 12)));
    QCOMPARE(timer1->interval(), 704);
    // Seen again: the tick loops the sound, on the long buffers until the output closes.
    QVERIFY(sound.isPlaying());
    QVERIFY(!sound.isRepeating());
    QVERIFY(alert->loopTimer()->isActive());
    QCOMPARE(AudioDevice::buffering(), AudioDevice::Buffering::Prompt);
    alert->close();
    QVERIFY(AudioDevice::closeIfIdle());
    sound.play();
    QCOMPARE(AudioDevice::outputRate(), 44100);
    sound.stop();
}

// An alarm whose minute the jump skipped comes at once, not at the next tick; the health rules
// are applied again.
void TestPlatformEvents::wallClockJumpBringsWhatCameDueAtOnce()
{
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 0, 0, 500)));
    Application app(m_ctx->app());
    app.load();
    QTimer *health = app.healthWindow().timer();
    QCOMPARE(health->interval(), HealthWindow::kFirstCheckMs);
    QVERIFY(!app.alarmAlert());

    time.setTime(QTime(7, 6, 30, 250));
    app.wallClockJumped();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->title()->Caption(), QStringLiteral("07:05的闹钟"));
    QCOMPARE(app.clock().hands(), face::hands(QTime(7, 6, 30)));
    QVERIFY(health->isActive());
    QCOMPARE(health->interval(), 0);
}

void TestPlatformEvents::switchingHealthAlertsOnAppliesTheRulesAtOnce()
{
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(23, 30)));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("EnableHealthHelp"),
                         QStringLiteral("False"));
    Application app(m_ctx->app());
    app.load();
    HealthWindow &health = app.healthWindow();
    QTRY_VERIFY(!health.timer()->isActive()); // off: nothing is due
    QVERIFY(health.openAlerts().isEmpty());

    app.menuHost()->menu().item(QStringLiteral("suretoshow"))->trigger();
    QVERIFY(m_ctx->app().settings.EnableHealthHelp);
    QTRY_COMPARE(health.openAlerts().size(), 1);
    QCOMPARE(health.openAlerts().first()->message(),
             QStringLiteral("现在是23点了,您该休息了,不要影响明天的学习或工作哦!"));
}

QTEST_MAIN(TestPlatformEvents)
#include "tst_PlatformEvents.moc"
