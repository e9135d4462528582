/*
 * Tests the alarm scheduler that a clock tick drives, together with the helpers that find a
 * skipped alarm and read the Alarms section. Most tests build an AlarmState from value strings of
 * the form "HH:MM!message", optionally with a properties prefix ending in '!', and give it to an
 * AlarmScheduler. They call CheckAlarms with chosen times and record each alert the scheduler
 * raises through its two callbacks. Between ticks the tests write the same state the scheduler
 * reads, such as AlarmAcknowledged, items' on and snoozeUntil, to act as a user's click. Other
 * tests call findMissedAlarm and readAlarmValues directly, or carry a snooze through a
 * SettingsStore to a second scheduler.
 */
#include "TempHome.h"
#include "alarms/AlarmScheduler.h"
#include "alarms/MissedAlarm.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QTest>

// The per-tick alarm check and the reading of the Alarms section.
class TestAlarmScheduler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function, so each test starts with empty state, no
    // recorded alerts and a new scheduler.
    void init();

    void firesAt_data();
    void firesAt();
    void acknowledgedStaysQuietForTheMinute();
    void clickBeforeTheMinuteDoesNotSuppress();
    void nextDayFiresAgain();
    void nextAlarmTimeTakesOverOpenAlert();
    void emptyTableDoesNothing();

    void missedMinute_data();
    void missedMinute();
    void wakingShowsTheMissedAlarmOnce_data();
    void wakingShowsTheMissedAlarmOnce();
    void alarmOfThePresentMinuteWinsOverAMissedOne();
    void clockSetBackKeepsAcknowledgedAlarmsQuiet();

    void readingStops_data();
    void readingStops();

    void daysSwitchAndSnooze_data();
    void daysSwitchAndSnooze();
    void onceAlarmIsSwitchedOffWhenItRings();
    void snoozeRingsAgainAfterARestart();
    void snoozeSleptThroughIsAMissedAlarm();
    void snoozeAndDismissNeedARingingAlarm();
    void anotherAlarmRingsWhileOneIsSnoozed();
    void alarmsMeetingASnoozeComeOneAfterAnother_data();
    void alarmsMeetingASnoozeComeOneAfterAnother();

private:
    // Both AlarmTable and items come from the same values; each properties entry, as the tests
    // write it, is the properties text, a '!', then the value it belongs to.
    void setAlarms(const QStringList &values, const QStringList &properties = {});
    // One recorded alert; missed is true only for alerts that came through ShowMissedAlarmAlert.
    struct Shown
    {
        QString time, message;
        bool missed = false;
    };
    // The tests change this between ticks and the scheduler sees the change; it is declared before
    // m_scheduler, so it is destroyed after it.
    AlarmState m_state;
    std::unique_ptr<AlarmScheduler> m_scheduler;
    QList<Shown> m_shown;
};

// Day defaults to 5, which the data below treats as a Monday; day 6 is the next day and day 10 a
// Saturday.
static QDateTime at(int h, int m, int s = 0, int day = 5)
{
    return QDateTime(QDate(2026, 1, day), QTime(h, m, s));
}

void TestAlarmScheduler::setAlarms(const QStringList &values, const QStringList &properties)
{
    m_state.AlarmTable = buildAlarmTable(values);
    m_state.items = alarmsWithProperties(values, properties);
}

void TestAlarmScheduler::init()
{
    m_state = AlarmState();
    m_shown.clear();
    m_scheduler = std::make_unique<AlarmScheduler>(m_state);
    // Each callback appends to m_shown, so the number and order of alerts can be checked after any
    // run of ticks.
    m_scheduler->ShowAlarmAlert = [this](const QString &t, const QString &msg) {
        m_shown.append({t, msg});
    };
    m_scheduler->ShowMissedAlarmAlert = [this](const QString &t, const QString &msg) {
        m_shown.append({t, msg, true});
    };
}

void TestAlarmScheduler::firesAt_data()
{
    QTest::addColumn<QStringList>("alarms");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("time"); // empty: nothing shows
    QTest::addColumn<QString>("message");

    const QStringList morning{QStringLiteral("07:05!起床")};
    QTest::newRow("07:05 at 07:05") << morning << at(7, 5) << "07:05"
                                    << "起床";
    QTest::newRow("07:05 not at 17:05") << morning << at(17, 5) << ""
                                        << "";
    QTest::newRow("17:05 not at 07:05") << QStringList{"17:05!x"} << at(7, 5) << ""
                                        << "";
    QTest::newRow("00:00 at midnight") << QStringList{"00:00!午夜"} << at(0, 0) << "00:00"
                                       << "午夜";
    // Matching goes by minute, so a first tick at 07:05:41 still shows the 07:05 alarm.
    QTest::newRow("mid-minute start shows at once") << morning << at(7, 5, 41) << "07:05"
                                                    << "起床";
    // Only the text before the first '!' is the alarm's time; a time inside the message never
    // matches.
    QTest::newRow("a time inside a message does not fire")
        << QStringList{"09:00!提醒 07:05"} << at(7, 5) << ""
        << "";
    // When two values share a minute, a single tick shows one alert, for the one earlier in the
    // table.
    QTest::newRow("two at one time: the first wins")
        << QStringList{"08:00!one", "07:05!first", "07:05!second"} << at(7, 5) << "07:05"
        << "first";
    QTest::newRow("later ! belong to the message")
        << QStringList{"07:05!起床!快!"} << at(7, 5) << "07:05"
        << "起床!快!";
    // Everything from the first carriage return on is dropped, so only "line one" is shown.
    QTest::newRow("message ends at the first CR")
        << QStringList{"07:05!line one\r\nline two"} << at(7, 5) << "07:05"
        << "line one";
    // Without a '!' the value has no time part and never fires, even though it looks like 07:05.
    QTest::newRow("a value without ! matches nothing") << QStringList{"07:05"} << at(7, 5) << ""
                                                       << "";
    QTest::newRow("empty message") << QStringList{"07:05!"} << at(7, 5) << "07:05"
                                   << "";
}

// One tick per row; an empty expected time means no alert at all.
void TestAlarmScheduler::firesAt()
{
    QFETCH(QStringList, alarms);
    QFETCH(QDateTime, now);
    QFETCH(QString, time);
    QFETCH(QString, message);
    setAlarms(alarms);
    m_scheduler->CheckAlarms(now);
    if (time.isEmpty()) {
        QVERIFY(m_shown.isEmpty());
        return;
    }
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].time, time);
    QCOMPARE(m_shown[0].message, message);
}

void TestAlarmScheduler::acknowledgedStaysQuietForTheMinute()
{
    setAlarms({QStringLiteral("07:05!a")});
    m_scheduler->CheckAlarms(at(7, 5, 0));
    m_scheduler->CheckAlarms(at(7, 5, 1)); // shown again every tick until acknowledged
    QCOMPARE(m_shown.size(), 2);
    // Setting the flag stands in for the user answering; every later tick of 07:05 then stays
    // quiet.
    m_state.AlarmAcknowledged = true;
    for (int s = 2; s < 60; ++s)
        m_scheduler->CheckAlarms(at(7, 5, s));
    QCOMPARE(m_shown.size(), 2);
}

void TestAlarmScheduler::clickBeforeTheMinuteDoesNotSuppress()
{
    setAlarms({QStringLiteral("07:05!a")});
    // This tick at 07:04:59 shows nothing, and the acknowledgment set after it does not cover the
    // 07:05 minute that follows.
    m_scheduler->CheckAlarms(at(7, 4, 59));
    m_state.AlarmAcknowledged = true; // a click on the clock at 07:04
    m_scheduler->CheckAlarms(at(7, 5, 0));
    QCOMPARE(m_shown.size(), 1);
}

void TestAlarmScheduler::nextDayFiresAgain()
{
    setAlarms({QStringLiteral("07:05!a")});
    m_scheduler->CheckAlarms(at(7, 5, 0, 5));
    m_state.AlarmAcknowledged = true;
    m_scheduler->CheckAlarms(at(7, 5, 30, 5));
    QCOMPARE(m_shown.size(), 1);
    m_scheduler->CheckAlarms(at(7, 5, 0, 6)); // no other alarm matched in between
    // An acknowledgment covers only that day's minute: the same minute on day 6 shows the alarm
    // again.
    QCOMPARE(m_shown.size(), 2);
}

void TestAlarmScheduler::nextAlarmTimeTakesOverOpenAlert()
{
    setAlarms({QStringLiteral("07:05!first"), QStringLiteral("07:06!second")});
    m_scheduler->CheckAlarms(at(7, 5, 0));
    m_state.AlarmAcknowledged = true;
    m_scheduler->CheckAlarms(at(7, 6, 0));
    // Acknowledging 07:05 does not carry over to 07:06, whose alarm shows as a new alert.
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown[1].message, QStringLiteral("second"));
}

// With no alarms, sixty ticks leave both the acknowledged flag and LastAlarmKey as the test set
// them.
void TestAlarmScheduler::emptyTableDoesNothing()
{
    m_state.AlarmAcknowledged = true;
    m_state.LastAlarmKey = QStringLiteral("x");
    for (int m = 0; m < 60; ++m)
        m_scheduler->CheckAlarms(at(7, m));
    QVERIFY(m_shown.isEmpty());
    QVERIFY(m_state.AlarmAcknowledged);
    QCOMPARE(m_state.LastAlarmKey, QStringLiteral("x"));
}

void TestAlarmScheduler::missedMinute_data()
{
    QTest::addColumn<QStringList>("alarms");
    QTest::addColumn<QDateTime>("previous");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("due"); // invalid: nothing was missed
    QTest::addColumn<bool>("late");

    const QStringList morning{QStringLiteral("07:05!起床")};
    // The minutes counted as skipped lie strictly between the previous tick's minute and the
    // present one; 07:05 here is the present minute and rings normally.
    QTest::newRow("no gap") << morning << at(7, 4, 59) << at(7, 5, 0) << QDateTime() << false;
    QTest::newRow("a stalled tick over the alarm's minute")
        << morning << at(7, 4, 59) << at(7, 6, 0) << at(7, 5) << false;
    QTest::newRow("the previous tick's own minute is not skipped")
        << morning << at(7, 5, 0) << at(7, 9, 0) << QDateTime() << false;
    QTest::newRow("over one alarm, 2 minutes late")
        << morning << at(7, 3) << at(7, 7) << at(7, 5) << false;
    // A missed alarm is late only when more than 5 minutes have passed: 07:05 due, found at
    // 07:10:00, is 5 minutes and not late; at 07:30 it is 25 minutes and late.
    QTest::newRow("exactly 5 minutes late is on time")
        << morning << at(7, 3) << at(7, 10, 0) << at(7, 5) << false;
    QTest::newRow("over one alarm, 25 minutes late")
        << morning << at(7, 3) << at(7, 30) << at(7, 5) << true;
    // Of several skipped alarms the one with the latest time is reported, whatever its place in
    // the table.
    QTest::newRow("over two alarms: the latest wins") << QStringList{"07:20!later", "07:05!earlier"}
                                                      << at(7, 3) << at(7, 30) << at(7, 20) << true;
    // From 23:58 on day 5 to 00:03 on day 6 both 23:59 and 00:01 are skipped; 00:01 on day 6 is
    // the latest and only 2 minutes old.
    QTest::newRow("over midnight") << QStringList{"23:59!night", "00:01!midnight"}
                                   << at(23, 58, 0, 5) << at(0, 3, 0, 6) << at(0, 1, 0, 6) << false;
    // 23:59 on day 5 is found at 06:00 on day 6, 6 hours 1 minute late.
    QTest::newRow("over midnight, the alarm on the day before")
        << QStringList{"23:59!night"} << at(23, 50, 0, 5) << at(6, 0, 0, 6) << at(23, 59, 0, 5)
        << true;
    // A tick earlier than the previous one skips nothing.
    QTest::newRow("backward jump") << morning << at(7, 30) << at(7, 3) << QDateTime() << false;
    // 07:05 on day 6 is 12 hours 55 minutes before 20:00, over 12 hours, so nothing is reported.
    QTest::newRow("a day's gap: all over 12 hours old")
        << QStringList{"07:05!a"} << at(7, 0, 0, 5) << at(20, 0, 0, 6) << QDateTime() << false;
    // With 19:00 also in the table, 19:00 on day 6 is one hour old and is reported as late.
    QTest::newRow("a day's gap: the latest is recent")
        << QStringList{"07:05!a", "19:00!b"} << at(7, 0, 0, 5) << at(20, 0, 0, 6) << at(19, 0, 0, 6)
        << true;
    // Single-digit hours or minutes and an hour of 25 are all rejected, so none of these three
    // counts as skipped.
    QTest::newRow("a time not in HH:MM form never fires")
        << QStringList{"7:05!a", "07:5!b", "25:00!c"} << at(7, 0) << at(7, 30) << QDateTime()
        << false;
}

void TestAlarmScheduler::missedMinute()
{
    QFETCH(QStringList, alarms);
    QFETCH(QDateTime, previous);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, due);
    QFETCH(bool, late);
    // Called with items built without properties, so every alarm is on and has no snooze.
    const std::optional<MissedAlarm> missed =
        findMissedAlarm(previous, now, alarmsWithProperties(alarms, {}));
    QCOMPARE(missed.has_value(), due.isValid());
    if (!missed)
        return;
    QCOMPARE(missed->due, due);
    QCOMPARE(missed->alarm.time, due.time().toString(QStringLiteral("HH:mm")));
    QCOMPARE(missed->late, late);
    // The matching source line is found by its "HH:MM!" prefix; mid(6) drops those six characters,
    // so "07:20!later" gives "later".
    const QString line = alarms.filter(missed->alarm.time + QLatin1Char('!')).value(0);
    QCOMPARE(missed->alarm.message, line.mid(6));
}

void TestAlarmScheduler::wakingShowsTheMissedAlarmOnce_data()
{
    QTest::addColumn<QDateTime>("woken");
    QTest::addColumn<bool>("missed");
    // At 07:07 the alarm is 2 minutes late and shows as a normal alert; at 07:30 it shows marked
    // as missed.
    QTest::newRow("within 5 minutes: like on time") << at(7, 7) << false;
    QTest::newRow("later: silent and marked") << at(7, 30) << true;
}

void TestAlarmScheduler::wakingShowsTheMissedAlarmOnce()
{
    QFETCH(QDateTime, woken);
    QFETCH(bool, missed);
    setAlarms({QStringLiteral("07:05!起床")});
    // This tick sets the previous tick time, so the next tick jumps over 07:05.
    m_scheduler->CheckAlarms(at(7, 3));
    m_scheduler->CheckAlarms(woken);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].time, QStringLiteral("07:05"));
    QCOMPARE(m_shown[0].message, QStringLiteral("起床"));
    QCOMPARE(m_shown[0].missed, missed);
    // A missed alarm shows once at the jump without acknowledging anything; the following ticks
    // are outside 07:05 and add no alert.
    QVERIFY(!m_state.AlarmAcknowledged);
    for (int s = 1; s < 10; ++s)
        m_scheduler->CheckAlarms(woken.addSecs(s));
    QCOMPARE(m_shown.size(), 1);
}

// From 07:03 to 07:07 the 07:05 alarm is skipped, but the alarm of the present minute is shown
// instead of it.
void TestAlarmScheduler::alarmOfThePresentMinuteWinsOverAMissedOne()
{
    setAlarms({QStringLiteral("07:05!skipped"), QStringLiteral("07:07!now")});
    m_scheduler->CheckAlarms(at(7, 3));
    m_scheduler->CheckAlarms(at(7, 7));
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown[0].message, QStringLiteral("now"));
}

void TestAlarmScheduler::clockSetBackKeepsAcknowledgedAlarmsQuiet()
{
    setAlarms({QStringLiteral("07:04!a"), QStringLiteral("07:05!b")});
    for (int m = 3; m <= 6; ++m) {
        m_scheduler->CheckAlarms(at(7, m));
        // Each alarm is shown once in its minute and then answered, giving two alerts.
        m_state.AlarmAcknowledged = true; // each alert closed within its minute
    }
    QCOMPARE(m_shown.size(), 2);
    // Back to 07:03 and on through both minutes again, then forward over them in one jump.
    for (int m = 3; m <= 6; ++m)
        m_scheduler->CheckAlarms(at(7, m));
    // After these ticks the clock goes back to 07:03 and jumps to 07:30. Both minutes were
    // acknowledged today, so neither the repeated ticks nor the jump show anything.
    m_scheduler->CheckAlarms(at(7, 3));
    m_scheduler->CheckAlarms(at(7, 30));
    QCOMPARE(m_shown.size(), 2);
    // The next day they fire again.
    m_scheduler->CheckAlarms(at(7, 4, 0, 6));
    // On day 6 the 07:04 alarm shows again.
    QCOMPARE(m_shown.size(), 3);
}

// Keys are read in order from 1; the table stops at the first missing key or blank value.
void TestAlarmScheduler::readingStops_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("no section") << QByteArray() << QStringList{};
    // Key 3 is absent, so key 4 is never read.
    QTest::newRow("a gap at 3") << QByteArray("1=07:00!a\n2=08:00!b\n4=09:00!d\n")
                                << QStringList{"07:00!a", "08:00!b"};
    // A value of only spaces counts as blank and ends the table, even though key 3 follows.
    QTest::newRow("a blank value ends the table")
        << QByteArray("1=07:00!a\n2=   \n3=09:00!c\n") << QStringList{"07:00!a"};
    // Values are not trimmed; the spaces around the value stay.
    QTest::newRow("values are kept as read, spaces and all")
        << QByteArray("1= 07:00!a \n") << QStringList{" 07:00!a "};
}

void TestAlarmScheduler::readingStops()
{
    QFETCH(QByteArray, section);
    QFETCH(QStringList, values);
    TempHome home;
    QDir().mkpath(home.path() + QLatin1String("/x"));
    const QString path = home.path() + QLatin1String("/x/store.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The section header is always written; with the empty data row the section has no keys and
    // the result is empty.
    f.write("[Alarms]\n" + section);
    f.close();
    QCOMPARE(readAlarmValues(SettingsStore(path)), values);
}

void TestAlarmScheduler::daysSwitchAndSnooze_data()
{
    QTest::addColumn<QString>("properties"); // of the alarm 07:05!a
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("shown");
    // 2026-01-05 is a Monday.
    QTest::newRow("weekdays on Monday") << "days=mon-fri" << at(7, 5) << true;
    QTest::newRow("weekdays not on Saturday") << "days=mon-fri" << at(7, 5, 0, 10) << false;
    // "off" alone switches the alarm off, so it never rings.
    QTest::newRow("switched off never rings") << "off" << at(7, 5) << false;
    QTest::newRow("a date, on it") << "days=2026-01-05" << at(7, 5) << true;
    QTest::newRow("a date, the next day") << "days=2026-01-05" << at(7, 5, 0, 6) << false;
    // The alarm is switched off, yet its snooze at 07:15 rings, with the caption still 07:05.
    QTest::newRow("snoozed, at its snooze")
        << "off;snooze=2026-01-05T07:15:00" << at(7, 15) << true;
}

void TestAlarmScheduler::daysSwitchAndSnooze()
{
    QFETCH(QString, properties);
    QFETCH(QDateTime, now);
    QFETCH(bool, shown);
    const QString value = QStringLiteral("07:05!a");
    // The properties text and a '!' are put before the value, the form setAlarms expects for
    // properties.
    setAlarms({value}, {properties + QLatin1Char('!') + value});
    m_scheduler->CheckAlarms(now.addSecs(-60)); // the tick before: nothing skipped
    m_scheduler->CheckAlarms(now);
    QCOMPARE(m_shown.size(), shown ? 1 : 0);
    if (shown) // the caption keeps the alarm's own time, also when snoozed
        QCOMPARE(m_shown[0].time, QStringLiteral("07:05"));
}

void TestAlarmScheduler::onceAlarmIsSwitchedOffWhenItRings()
{
    // Both values ring at 07:05, but only the first carries a date, so it is the one that rings
    // that day.
    setAlarms({"07:05!once", "07:05!daily"}, {"days=2026-01-05!07:05!once"});
    QList<QPair<Alarm, Alarm>> stored;
    // storeAlarm gets the alarm before and after the scheduler changes it.
    m_scheduler->storeAlarm = [&](const Alarm &was, const Alarm &now) {
        stored.append({was, now});
    };
    for (int s = 0; s < 60; s += 30) // unanswered, it is shown at every tick of its minute
        m_scheduler->CheckAlarms(at(7, 5, s));
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown[0].message, QStringLiteral("once"));
    QCOMPARE(m_shown[1].message, QStringLiteral("once"));
    // The alarm is shown on both ticks, but switching it off is stored once.
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored[0].first.on);
    QVERIFY(!stored[0].second.on);
    QCOMPARE(stored[0].second.days, stored[0].first.days); // kept, not deleted
    QCOMPARE(m_state.items.size(), 2);
    QVERIFY(!m_state.items[0].on);
    // Switched off, the same minute on another day is the daily alarm's.
    m_scheduler->CheckAlarms(at(7, 5, 0, 6));
    // On day 6 the dated alarm is off and "daily" takes the minute.
    QCOMPARE(m_shown.size(), 3);
    QCOMPARE(m_shown[2].message, QStringLiteral("daily"));
}

void TestAlarmScheduler::snoozeRingsAgainAfterARestart()
{
    TempHome home;
    SettingsStore store(home.settingsFile());
    QVERIFY(writeAlarmValues(store, {"23:55!睡觉"}));
    reloadAlarmTable(store, m_state);
    // Writes the changed alarm back by replacing the stored one equal to the old one, so the
    // snooze survives into the settings file.
    m_scheduler->storeAlarm = [&](const Alarm &was, const Alarm &now) {
        QVERIFY(changeStoredAlarms(store, [&](QList<Alarm> &alarms) {
            alarms[alarms.indexOf(was)] = now;
            return true;
        }));
    };
    m_scheduler->CheckAlarms(at(23, 55, 10));
    QCOMPARE(m_shown.size(), 1);
    // The snooze drops the seconds: 23:55:40 plus 10 minutes gives 00:05 on the next day, which is
    // why 00:04:30 below shows nothing.
    QVERIFY(m_scheduler->snooze(at(23, 55, 40), 10));
    QVERIFY(m_state.AlarmAcknowledged);
    m_scheduler->CheckAlarms(at(23, 55, 50));
    QCOMPARE(m_shown.size(), 1); // the minute is acknowledged

    // The program ends and starts again after midnight.
    AlarmState restarted;
    // A new state and scheduler read the snooze from the file alone, as after a restart.
    reloadAlarmTable(SettingsStore(home.settingsFile()), restarted);
    AlarmScheduler again(restarted);
    QStringList shown;
    again.ShowAlarmAlert = [&](const QString &t, const QString &) { shown.append(t); };
    // The first tick of the new scheduler, one minute before the snooze's minute.
    again.CheckAlarms(at(0, 4, 30, 6));
    QVERIFY(shown.isEmpty());
    again.CheckAlarms(at(0, 5, 0, 6));
    QCOMPARE(shown, QStringList{"23:55"});
    // Used up: it does not come again.
    QVERIFY(!restarted.items[0].snoozeUntil.isValid());
}

void TestAlarmScheduler::snoozeSleptThroughIsAMissedAlarm()
{
    setAlarms({"07:05!a"}, {"snooze=2026-01-05T07:15:00!07:05!a"});
    m_scheduler->CheckAlarms(at(7, 10));
    // The snooze was due at 07:15 and the next tick is 25 minutes later, so it comes as a missed
    // alert and the snooze is cleared.
    m_scheduler->CheckAlarms(at(7, 40)); // woke 25 minutes after the snooze
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_shown[0].missed);
    QVERIFY(!m_state.items[0].snoozeUntil.isValid());
}

void TestAlarmScheduler::snoozeAndDismissNeedARingingAlarm()
{
    setAlarms({"07:05!a"});
    // Neither call has an alarm to act on before any alarm rings, so both return false.
    QVERIFY(!m_scheduler->snooze(at(7, 0), 10));
    QVERIFY(!m_scheduler->dismiss());
    m_scheduler->CheckAlarms(at(7, 5));
    QVERIFY(m_scheduler->ringingAlarm());
    // Dismiss acknowledges the minute, ends the ringing and sets no snooze.
    QVERIFY(m_scheduler->dismiss());
    QVERIFY(m_state.AlarmAcknowledged);
    QVERIFY(!m_scheduler->ringingAlarm());
    QVERIFY(!m_state.items[0].snoozeUntil.isValid());
}

// A snoozed alarm waits while another rings: snoozing that one puts off that one only, and each
// comes back at its own minute.
void TestAlarmScheduler::anotherAlarmRingsWhileOneIsSnoozed()
{
    setAlarms({"07:00!a", "07:05!b"});
    m_scheduler->CheckAlarms(at(7, 0, 0));
    // The snooze time drops the seconds: 07:00:20 plus 10 minutes gives 07:10, and 07:05:20 plus 3
    // gives 07:08.
    QVERIFY(m_scheduler->snooze(at(7, 0, 20), 10));
    m_scheduler->CheckAlarms(at(7, 5, 0));
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown[1].message, QStringLiteral("b"));
    QVERIFY(m_scheduler->snooze(at(7, 5, 20), 3));
    QCOMPARE(m_state.items[0].snoozeUntil, at(7, 10));
    QCOMPARE(m_state.items[1].snoozeUntil, at(7, 8));
    // Each minute is answered at once, so only the two snooze minutes, 07:08 and 07:10, add
    // alerts.
    for (int minute = 6; minute <= 11; ++minute) {
        m_scheduler->CheckAlarms(at(7, minute, 0));
        m_state.AlarmAcknowledged = true; // each answered at once
    }
    QCOMPARE(m_shown.size(), 4);
    QCOMPARE(m_shown[2].message, QStringLiteral("b")); // at 07:08
    QCOMPARE(m_shown[3].message, QStringLiteral("a")); // at 07:10
}

void TestAlarmScheduler::alarmsMeetingASnoozeComeOneAfterAnother_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("shown"); // time and message of each alert, in order
    // A snooze due at 07:05, the same minute as an alarm's own time.
    const QString snoozed = QStringLiteral("snooze=2026-01-05T07:05:00!");
    QTest::newRow("the snoozed alarm first in the table")
        << QStringList{"07:00!a", "07:05!b"} << QStringList{snoozed + "07:00!a"}
        << QStringList{"07:00 a", "07:05 b"};
    QTest::newRow("the snoozed alarm second")
        << QStringList{"07:05!b", "07:00!a"} << QStringList{snoozed + "07:00!a"}
        << QStringList{"07:05 b", "07:00 a"};
    // Three alarms are due at 07:05; each comes in a following minute, in table order.
    QTest::newRow("two snoozes and an alarm in one minute")
        << QStringList{"07:00!a", "07:02!b", "07:05!c"}
        << QStringList{snoozed + "07:00!a", snoozed + "07:02!b"}
        << QStringList{"07:00 a", "07:02 b", "07:05 c"};
}

// A snooze that comes round to another alarm's minute: the alert shows one of them, and each
// other comes in the following minute, answered or not, instead of being lost with the minute.
void TestAlarmScheduler::alarmsMeetingASnoozeComeOneAfterAnother()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, shown);
    setAlarms(values, properties);
    QStringList stored;
    // Records the new value written each time the scheduler changes an alarm.
    m_scheduler->storeAlarm = [&](const Alarm &, const Alarm &now) { stored.append(now.value()); };
    for (int minute = 4; minute <= 9; ++minute) {
        m_scheduler->CheckAlarms(at(7, minute, 0));
        // Two ticks a minute; an unanswered alert is shown again on the second.
        m_scheduler->CheckAlarms(at(7, minute, 30));
        // The first is answered; the others are left open for the next to take over.
        if (minute == 5)
            m_state.AlarmAcknowledged = true;
    }
    // Repeats of the same alert in a row are merged, so only the order of different alerts is
    // compared.
    QStringList seen;
    for (const Shown &alert : std::as_const(m_shown))
        if (seen.isEmpty() || seen.last() != alert.time + QLatin1Char(' ') + alert.message)
            seen.append(alert.time + QLatin1Char(' ') + alert.message);
    QCOMPARE(seen, shown);
    QVERIFY(!stored.isEmpty()); // each move went to the store
    for (const Alarm &alarm : std::as_const(m_state.items))
        QVERIFY2(!alarm.snoozeUntil.isValid(), qPrintable(alarm.value())); // all used up
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestAlarmScheduler)
#include "tst_AlarmScheduler.moc"
