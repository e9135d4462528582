#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "alarms/AlarmListView.h"
#include "alarms/AlarmListWindow.h"
#include "alarms/AlarmScheduler.h"
#include "alarms/AlertWindow.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AlarmSection.h"

#include <QTest>
#include <QTimer>

// The running clock's side of the alarm commands and of the alert's snooze: what reaches it
// over the bus shows at once, a snooze and a dismissal close the ringing alert, and an alarm
// plays a sound of its own.
class TestAlarmRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addedAlarmShowsInTheOpenList();
    void snoozeAndDismissCloseTheAlert();
    void alarmPlaysItsOwnSound_data();
    void alarmPlaysItsOwnSound();

private:
    std::unique_ptr<ContextFixture> m_ctx;
    QString m_wav;
};

void TestAlarmRequests::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_wav = m_ctx->path() + QLatin1String("/sounds/short.wav");
    QVERIFY(writeFile(m_wav, wavBytes(300)));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SoundFile"), m_wav);
}

void TestAlarmRequests::cleanup()
{
    m_ctx.reset();
}

void TestAlarmRequests::addedAlarmShowsInTheOpenList()
{
    FakeTimeSource time(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    Application app(m_ctx->app());
    app.load();
    QTest::mouseDClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    AlarmListWindow *list = app.alarmList();
    QVERIFY(list && list->list()->count() == 0);

    AlarmRequest add;
    add.action = AlarmRequest::Action::Add;
    add.time = QStringLiteral("9:30");
    add.days = QStringLiteral("mon-fri");
    add.message = QStringLiteral("会议");
    QCOMPARE(app.answerAlarmRequest(add).status, 0);
    QCOMPARE(list->list()->count(), 1);
    QCOMPARE(list->list()->rowText(1), QStringLiteral("09:30"));
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QStringLiteral("09:30!会议\r\n"));
    QCOMPARE(m_ctx->app().alarms.items.value(0).days, AlarmDays::on(AlarmDays::kMondayToFriday));

    // The list's own save keeps the alarm's days.
    list->SaveAlmItem();
    QCOMPARE(readAlarms(m_ctx->store()).value(0).days, AlarmDays::on(AlarmDays::kMondayToFriday));

    AlarmRequest remove;
    remove.action = AlarmRequest::Action::Remove;
    remove.time = QStringLiteral("09:30");
    QCOMPARE(app.answerAlarmRequest(remove).status, 0);
    QCOMPARE(list->list()->count(), 0);
    QCOMPARE(app.answerAlarmRequest(remove).status, 1);
}

void TestAlarmRequests::snoozeAndDismissCloseTheAlert()
{
    FakeTimeSource time(QDateTime(QDate(2026, 12, 14), QTime(23, 54, 50)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("23:55!睡觉"));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SnoozeMinutes"),
                         QStringLiteral("15"));
    Application app(m_ctx->app());
    app.load();
    QVERIFY(!app.snoozeAlarm()); // nothing rings yet
    QVERIFY(!app.dismissAlarm());
    time.setTime(QTime(23, 55, 10));
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());

    QVERIFY(app.snoozeAlarm());
    QVERIFY(!alert->isVisible());
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    const QList<Alarm> stored = readAlarms(SettingsStore(m_ctx->settingsFile()));
    QCOMPARE(stored.value(0).snoozeUntil,
             QDateTime(QDate(2026, 12, 15), QTime(0, 10))); // across midnight

    time.set(QDateTime(QDate(2026, 12, 15), QTime(0, 10, 1)));
    app.clock().Timer1_Timer();
    QVERIFY(alert->isVisible());
    QVERIFY(app.dismissAlarm());
    QVERIFY(!alert->isVisible());
    QVERIFY(!app.dismissAlarm());
    QVERIFY(!readAlarms(SettingsStore(m_ctx->settingsFile())).value(0).snoozeUntil.isValid());
}

void TestAlarmRequests::alarmPlaysItsOwnSound_data()
{
    QTest::addColumn<bool>("ownPlays");     // the alarm's own file is a sound
    QTest::addColumn<bool>("programPlays"); // the program's file is a sound
    QTest::addColumn<bool>("plays");
    QTest::newRow("its own sound, the program's broken") << true << false << true;
    QTest::newRow("its own sound broken: the program's") << false << true << true;
    QTest::newRow("neither") << false << false << false;
}

void TestAlarmRequests::alarmPlaysItsOwnSound()
{
    QFETCH(bool, ownPlays);
    QFETCH(bool, programPlays);
    QFETCH(bool, plays);
    const QString broken = m_ctx->path() + QLatin1String("/sounds/broken.wav");
    QVERIFY(writeFile(broken, "not a sound"));
    const QString own = m_ctx->path() + QLatin1String("/sounds/own.wav");
    QVERIFY(writeFile(own, ownPlays ? wavBytes(300) : QByteArray("not a sound either")));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SoundFile"),
                         programPlays ? m_wav : broken);
    QVERIFY(writeAlarms(m_ctx->store(), {[&] {
                            Alarm a = Alarm::fromValue(QStringLiteral("07:05!起床"));
                            a.sound = own;
                            return a;
                        }()}));
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 5)));
    Application app(m_ctx->app());
    app.load();
    if (!ownPlays)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("own.wav cannot be played"));
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    QCoreApplication::processEvents(); // the sound starts once the window shows
    QCOMPARE(m_ctx->app().sound.isPlaying(), plays);
}

QTEST_MAIN(TestAlarmRequests)
#include "tst_AlarmRequests.moc"
