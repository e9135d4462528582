/*
 * Drives a whole Application built on a fresh ContextFixture, with a FakeTimeSource for the time
 * and hand-called Timer1_Timer ticks, so an alarm rings at a chosen moment and nothing else moves.
 * Each test writes alarms and settings into the fixture's store before load(), then checks the
 * alarm list window, the alert window, the sound player and the settings file as read back from
 * disk. An alert's sound starts only after a turn of the event loop, so the checks on it either
 * poll with QTRY_VERIFY or call processEvents first.
 */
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
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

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
    void snoozeButtonPutsTheAlarmOff_data();
    void snoozeButtonPutsTheAlarmOff();
    void alertAnsweredBeforeItsSoundStartsStaysQuiet_data();
    void alertAnsweredBeforeItsSoundStartsStaysQuiet();
    void alarmPlaysItsOwnSound_data();
    void alarmPlaysItsOwnSound();

private:
    // Rebuilt in init and dropped in cleanup, so no store, file or sound is shared between test
    // rows.
    std::unique_ptr<ContextFixture> m_ctx;
    // The playable sound made in init; alarmPlaysItsOwnSound uses it as the program's working
    // sound.
    QString m_wav;
};

void TestAlarmRequests::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_wav = m_ctx->path() + QLatin1String("/sounds/short.wav");
    QVERIFY(writeFile(m_wav, wavBytes(300)));
    // Written before any Application loads, so every test starts with a playable program sound
    // unless it overwrites SoundFile itself.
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
    // The double click opens the alarm list window; the check below needs it open and still empty.
    QTest::mouseDClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    AlarmListWindow *list = app.alarmList();
    QVERIFY(list && list->list()->count() == 0);

    AlarmRequest add;
    add.action = AlarmRequest::Action::Add;
    add.time = QStringLiteral("9:30");
    add.days = QStringLiteral("mon-fri");
    add.message = QStringLiteral("会议");
    // Status 0 is acceptance, and the open list takes the new row at once without being reopened;
    // "9:30" comes back as "09:30" both in the row and in AlarmTable.
    QCOMPARE(app.answerAlarmRequest(add).status, 0);
    QCOMPARE(list->list()->count(), 1);
    QCOMPARE(list->list()->rowText(1), QStringLiteral("09:30"));
    // AlarmTable keeps only time and message as "time!message" lines ended by CRLF, so the days
    // are checked on the parsed items instead.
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
    // The same removal a second time finds no alarm at 09:30 and answers status 1.
    QCOMPARE(app.answerAlarmRequest(remove).status, 1);
}

void TestAlarmRequests::snoozeAndDismissCloseTheAlert()
{
    // Ten seconds before the 23:55 alarm, so the first tick below is the one that makes it ring.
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
    // At 23:55:10 the tick falls inside the alarm's minute and opens the alert.
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());

    QVERIFY(app.snoozeAlarm());
    QVERIFY(!alert->isVisible());
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    // A new SettingsStore over the file shows the snooze was written to disk, not only held in
    // memory.
    const QList<Alarm> stored = readAlarms(SettingsStore(m_ctx->settingsFile()));
    // The snooze counts from the alarm's minute: 23:55 plus 15 minutes is 00:10 on the next day,
    // and the ten seconds past 23:55 do not carry into it.
    QCOMPARE(stored.value(0).snoozeUntil,
             QDateTime(QDate(2026, 12, 15), QTime(0, 10))); // across midnight

    // One second past the snooze end, the same alert window shows again.
    time.set(QDateTime(QDate(2026, 12, 15), QTime(0, 10, 1)));
    app.clock().Timer1_Timer();
    QVERIFY(alert->isVisible());
    QVERIFY(app.dismissAlarm());
    QVERIFY(!alert->isVisible());
    QVERIFY(!app.dismissAlarm());
    // The dismissal clears the stored snooze, so the alarm does not come back again.
    QVERIFY(!readAlarms(SettingsStore(m_ctx->settingsFile())).value(0).snoozeUntil.isValid());
}

void TestAlarmRequests::snoozeButtonPutsTheAlarmOff_data()
{
    QTest::addColumn<bool>("byKeyboard"); // Tab from OK, then Space; else a click
    QTest::addColumn<QString>("snoozeMinutes");
    QTest::addColumn<QTime>("back");
    // The expected return is the alarm's 07:05 plus the snooze: no setting gives 10 minutes and
    // 07:15, "1" gives 07:06, "120" gives 09:05.
    QTest::newRow("a click, 10 minutes unless set") << false << QString() << QTime(7, 15);
    QTest::newRow("the keyboard, 1 minute") << true << "1" << QTime(7, 6);
    QTest::newRow("a click, 120 minutes") << false << "120" << QTime(9, 5);
}

// The alert's own snooze: the window closes, the sound stops, the minute is acknowledged, and the
// same alert comes back with its sound after SnoozeMinutes.
void TestAlarmRequests::snoozeButtonPutsTheAlarmOff()
{
    QFETCH(bool, byKeyboard);
    QFETCH(QString, snoozeMinutes);
    QFETCH(QTime, back);
    FakeTimeSource time(QDateTime(QDate(2026, 12, 14), QTime(7, 5, 0)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    // A null string leaves SnoozeMinutes unwritten so the program's default applies.
    if (!snoozeMinutes.isNull())
        m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SnoozeMinutes"),
                             snoozeMinutes);
    Application app(m_ctx->app());
    app.load();
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible() && alert->snoozeButton());
    // Polled, because the sound starts a turn of the event loop after the alert shows.
    QTRY_VERIFY(m_ctx->app().sound.isPlaying());
    // Cleared here so the check after the press proves it is the snooze button that sets it.
    m_ctx->app().alarms.AlarmAcknowledged = false;

    // The press comes 20 seconds into the minute, yet the stored end still counts from 07:05.
    time.setTime(QTime(7, 5, 20));
    if (byKeyboard) {
        // Tab from OK must land on the snooze button before Space presses it, so the keyboard row
        // checks the tab order too.
        QTest::keyClick(alert->okButton(), Qt::Key_Tab);
        QCOMPARE(alert->focusWidget(), static_cast<QWidget *>(alert->snoozeButton()));
        QTest::keyClick(alert->snoozeButton(), Qt::Key_Space);
    } else {
        QTest::mouseClick(alert->snoozeButton(), Qt::LeftButton);
    }
    QTRY_VERIFY(!alert->isVisible());
    QVERIFY(!m_ctx->app().sound.isPlaying());
    QVERIFY(!alert->loopTimer()->isActive());
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    const QDateTime until(QDate(2026, 12, 14), back);
    QCOMPARE(readAlarms(SettingsStore(m_ctx->settingsFile())).value(0).snoozeUntil, until);

    // Quiet for the rest of its minute and until the snooze is over.
    time.setTime(QTime(7, 5, 40));
    app.clock().Timer1_Timer();
    time.set(until.addSecs(-1));
    app.clock().Timer1_Timer();
    QVERIFY(!alert->isVisible());

    // Exactly at the end the alert returns with the alarm's own caption and message, its snooze
    // button, its sound, and the stored snooze cleared.
    time.set(until);
    app.clock().Timer1_Timer();
    alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->title()->Caption(), QStringLiteral("07:05的闹钟"));
    QCOMPARE(alert->message(), QStringLiteral("起床"));
    QVERIFY(alert->snoozeButton());
    QTRY_VERIFY(m_ctx->app().sound.isPlaying());
    QVERIFY(!readAlarms(SettingsStore(m_ctx->settingsFile())).value(0).snoozeUntil.isValid());
}

void TestAlarmRequests::alertAnsweredBeforeItsSoundStartsStaysQuiet_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("snoozed") << "snooze";
    QTest::newRow("dismissed") << "dismiss";
    QTest::newRow("closed") << "close";
}

// The sound starts once the window has shown, a turn of the event loop after the alarm's tick.
// An alert answered before that (a request from the bus in the same turn) must not start a loop
// behind no window.
void TestAlarmRequests::alertAnsweredBeforeItsSoundStartsStaysQuiet()
{
    QFETCH(QString, answer);
    FakeTimeSource time(QDateTime(QDate(2026, 12, 14), QTime(7, 5, 0)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    app.load();
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    // Each answer comes in the same turn as the tick, before the queued sound start has run.
    if (answer == QLatin1String("snooze"))
        QVERIFY(app.snoozeAlarm());
    else if (answer == QLatin1String("dismiss"))
        QVERIFY(app.dismissAlarm());
    else
        alert->close();
    QVERIFY(!alert->isVisible());
    // Runs the queued sound start; it must find the alert answered and start neither the loop
    // timer nor the sound.
    QCoreApplication::processEvents();
    QVERIFY(!alert->loopTimer()->isActive());
    QVERIFY(!alert->Played);
    QVERIFY(!m_ctx->app().sound.isPlaying());

    // The next opening plays as ever.
    time.setTime(QTime(7, 6, 0));
    // A second alarm a minute later; alarmsChanged makes the running clock take it from the store
    // before the tick.
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("2"),
                         QStringLiteral("07:06!出门"));
    app.alarmsChanged();
    app.clock().Timer1_Timer();
    // The pointer kept from the first alarm is visible again, so the same AlertWindow opens for
    // the second alarm and plays.
    QVERIFY(alert->isVisible());
    QTRY_VERIFY(m_ctx->app().sound.isPlaying());
}

void TestAlarmRequests::alarmPlaysItsOwnSound_data()
{
    QTest::addColumn<bool>("ownPlays");     // the alarm's own file is a sound
    QTest::addColumn<bool>("programPlays"); // the program's file is a sound
    QTest::addColumn<bool>("plays");
    // The alarm's own file is tried first and the program's SoundFile after it; the third row has
    // neither playable, so nothing plays.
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
    // The lambda builds the one alarm in place from its stored value, then sets its own sound
    // file.
    QVERIFY(writeAlarms(m_ctx->store(), {[&] {
                            Alarm a = Alarm::fromValue(QStringLiteral("07:05!起床"));
                            a.sound = own;
                            return a;
                        }()}));
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 5)));
    Application app(m_ctx->app());
    app.load();
    // Expected only when the alarm's own file fails; an expected message that never arrives fails
    // the test.
    if (!ownPlays)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("own.wav cannot be played"));
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    QCoreApplication::processEvents(); // the sound starts once the window shows
    QCOMPARE(m_ctx->app().sound.isPlaying(), plays);
}

QTEST_MAIN(TestAlarmRequests)
#include "tst_AlarmRequests.moc"
