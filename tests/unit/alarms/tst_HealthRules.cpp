/*
 * Tests HealthRules over stretches of simulated time. Each case runs the same rules twice: once
 * checked on a fixed grid (every two seconds, or every whole minute in the timeline), and once
 * woken only at the start, at events and at the moments msToNextCheck returns. Both runs must give
 * the same list of alert times and messages. The timeline helper keeps one HealthRules object, a
 * HealthRules::Work record and flags for lock, busy and the setting. It feeds the events to
 * work.away, back and resumed, then passes continuousWorkMs and visibility to check. nextCheck
 * tests the static msToNextCheck directly against expected waits.
 */
#include "alarms/HealthRules.h"
#include "core/WallClockTicks.h"

#include <QtTest>

// The night rule and the rule of long work, run over stretches of time: woken only at the moments
// the rules name as due (and when the person comes or goes), they give the very alerts that a
// check every two seconds, or every minute, gives. The work counts from the start, the last resume
// and the end of the last break; an alert waits while nobody can see it or the person is busy.
class TestHealthRules : public QObject
{
    Q_OBJECT

private slots:
    void alertsOverTime_data();
    void alertsOverTime();
    void nextCheck_data();
    void nextCheck();
    void continuousWork_data();
    void continuousWork();
    void waiting_data();
    void waiting();

private:
    static void timelineColumns();
    static void runTimeline();
};

namespace {
// Milliseconds, the unit of uptime and of every wait in these tests.
constexpr qint64 Hour = 3600 * 1000;
constexpr qint64 Minute = 60 * 1000;
} // namespace

void TestHealthRules::alertsOverTime_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("hours");       // how long the rules run (the end itself not)
    QTest::addColumn<qint64>("uptimeMs"); // at the start
    // Whether the uptime grows with the clock, as it does; held still, the night rule shows alone.
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("enabled");
    // Each alert given: the time of the tick that gave it, then its message.
    QTest::addColumn<QStringList>("alerts");

    const auto night = [](int hour) {
        return QStringLiteral("现在是%1点了,您该休息了,不要影响明天的学习或工作哦!").arg(hour);
    };
    const auto uptime = [](int n) { return QStringLiteral("您的电脑已经连续工作%1小时了").arg(n); };

    // Uptime is held at 0, so only the night rule fires: ticks from 23:00 to 05:00 give seven
    // alerts, and the run ends at 07:30, exclusive.
    QTest::newRow("21:30 start: first at 23:00, then every night hour up to 5:00")
        << QTime(21, 30) << 10 << qint64(0) << false << true
        << QStringList{"23:00:00", night(23),  "00:00:00", night(0),   "01:00:00",
                       night(1),   "02:00:00", night(2),   "03:00:00", night(3),
                       "04:00:00", night(4),   "05:00:00", night(5)};
    QTest::newRow("00:20 start: the hour counts as given, first at 1:00")
        << QTime(0, 20) << 1 << qint64(0) << true << true << QStringList{"01:00:00", night(1)};
    QTest::newRow("06:00 to 22:59: nothing")
        << QTime(6, 0) << 17 << qint64(0) << false << true << QStringList{};
    QTest::newRow("off: nothing, night or uptime")
        << QTime(21, 30) << 10 << 5 * Hour << true << false << QStringList{};
    // The uptime grows from 2:59 and reaches exactly three hours at 14:01:00, the tick that
    // alerts.
    QTest::newRow("uptime 2:59 at 14:00: nothing until it reaches 3:00")
        << QTime(14, 0) << 1 << 2 * Hour + 59 * Minute << true << true
        << QStringList{"14:01:00", uptime(3)};
    // The hours shown are floored: at 15:00 the uptime is 3:30, giving 3, and at 16:00 it is 4:30,
    // giving 4.
    QTest::newRow("uptime 3:00: one alert at once, then one per clock hour")
        << QTime(14, 30) << 2 << 3 * Hour << true << true
        << QStringList{"14:30:00", uptime(3), "15:00:00", uptime(3), "16:00:00", uptime(4)};
    // The uptime reaches three hours at 00:30, but hour 0 already had its night alert, so nothing
    // comes then; from 01:00 (3:30 of uptime) the uptime message replaces the night message.
    QTest::newRow(
        "21:30 start just after boot: from three hours up, the uptime alert takes the hour")
        << QTime(21, 30) << 10 << qint64(0) << true << true
        << QStringList{"23:00:00", night(23), "00:00:00", night(0),  "01:00:00", uptime(3),
                       "02:00:00", uptime(4), "03:00:00", uptime(5), "04:00:00", uptime(6),
                       "05:00:00", uptime(7), "06:00:00", uptime(8), "07:00:00", uptime(9)};
    // The uptime reaches 3:00 at 23:10, inside hour 23, which already had its night alert.
    QTest::newRow("uptime reached in a night hour already alerted: nothing more that hour")
        << QTime(23, 0) << 1 << 2 * Hour + 50 * Minute << true << true
        << QStringList{"23:00:00", night(23)};
}

void TestHealthRules::alertsOverTime()
{
    QFETCH(QTime, start);
    QFETCH(int, hours);
    QFETCH(qint64, uptimeMs);
    QFETCH(bool, grows);
    QFETCH(bool, enabled);
    QFETCH(QStringList, alerts);
    // A fixed UTC date keeps now.time() equal to the wall time stepped here, with no
    // daylight-saving jumps.
    const QDateTime begin(QDate(2026, 1, 5), start, Qt::UTC);
    const QDateTime end = begin.addSecs(hours * 3600);

    // Every two seconds from the start on.
    HealthRules polled;
    QStringList given;
    for (QDateTime now = begin; now < end; now = now.addSecs(2)) {
        // When growing, the uptime moves in step with the simulated clock by the time elapsed
        // since begin.
        const qint64 uptime = uptimeMs + (grows ? begin.msecsTo(now) : 0);
        if (const auto alert = polled.check(enabled, now.time(), uptime)) {
            // Both rules give the same title; only the message tells them apart.
            QCOMPARE(alert->title, QStringLiteral("该休息了~"));
            given << now.toString(QStringLiteral("HH:mm:ss")) << alert->message;
        }
    }
    QCOMPARE(given, alerts);

    // At the start, then only at each moment msToNextCheck names.
    HealthRules woken;
    given.clear();
    int wakes = 0;
    for (QDateTime now = begin; now < end; ++wakes) {
        const qint64 uptime = uptimeMs + (grows ? begin.msecsTo(now) : 0);
        if (const auto alert = woken.check(enabled, now.time(), uptime))
            given << now.toString(QStringLiteral("HH:mm:ss")) << alert->message;
        // The wait is computed from the same moment and uptime as the check; a negative value
        // means nothing is due, which ends the run.
        const qint64 wait = HealthRules::msToNextCheck(enabled, now, uptime);
        if (wait < 0)
            break;
        // A zero wait would wake at the same moment forever.
        QVERIFY(wait > 0);
        now = now.addMSecs(wait);
    }
    QCOMPARE(given, alerts);
    // At most one wake per hour plus two: for example, 10 hours allows 12 wakes, where the
    // two-second poll checks 18000 times.
    QVERIFY2(wakes <= hours + 2, qPrintable(QStringLiteral("%1 wakes").arg(wakes)));
}

// The wait for the next moment that can bring an alert.
void TestHealthRules::nextCheck_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<qint64>("uptimeMs");
    QTest::addColumn<qint64>("wait"); // -1: none

    QTest::newRow("off: nothing is due") << false << QTime(22, 59) << 5 * Hour << qint64(-1);
    // 22:59:58 to 23:00:00 is 2000 ms; every expected wait lands 4 ms past its target, hence 2004.
    QTest::newRow("the next hour") << true << QTime(22, 59, 58) << 5 * Hour << qint64(2004);
    // Already 4 ms past 23:00, the next moment is 00:00:00.004, exactly one hour away.
    QTest::newRow("a check on the hour waits for the next")
        << true << QTime(23, 0, 0, 4) << 5 * Hour << qint64(Hour);
    // An uptime of 2:59 at 14:00:30 hits three hours in 60 s, before 15:00, so the wait is Minute
    // + 4.
    QTest::newRow("the uptime limit before the next hour")
        << true << QTime(14, 0, 30) << 2 * Hour + 59 * Minute << qint64(Minute + 4);
    // 15:00 is 10 minutes away, and the three-hour limit is 30 minutes away.
    QTest::newRow("the next hour before the uptime limit")
        << true << QTime(14, 50) << 2 * Hour + 30 * Minute << qint64(10 * Minute + 4);
    // Once the limit is passed, only the next hour can bring an alert: 14:30 to 15:00:00.004.
    QTest::newRow("the uptime limit reached: hours only")
        << true << QTime(14, 30) << 3 * Hour << qint64(30 * Minute + 4);
    // msToNextCheck is called on the class with no earlier checks, so the wait comes only from the
    // time given: 30 s to 1:00, plus 4 ms.
    QTest::newRow("after the clock was set back into the hour before")
        << true << QTime(0, 59, 30) << 4 * Hour << qint64(30 * 1000 + 4);
}

void TestHealthRules::nextCheck()
{
    QFETCH(bool, enabled);
    QFETCH(QTime, now);
    QFETCH(qint64, uptimeMs);
    QFETCH(qint64, wait);
    QCOMPARE(
        HealthRules::msToNextCheck(enabled, QDateTime(QDate(2026, 1, 5), now, Qt::UTC), uptimeMs),
        wait);
}

namespace {

// Same text as the night lambda above, for the timeline rows.
QString nightText(int hour)
{
    return QStringLiteral("现在是%1点了,您该休息了,不要影响明天的学习或工作哦!").arg(hour);
}

QString workText(int hours)
{
    return QStringLiteral("您的电脑已经连续工作%1小时了").arg(hours);
}

// One run of the rules over a day's events, each "HH:mm what": "lock"/"unlock" (the screen hidden
// and back: a pause, and alerts wait), "away"/"back" (no input: a pause only), "busy"/"free"
// (full screen or do-not-disturb: alerts wait), "off"/"on" (the setting), "sleep N" (suspended
// for N minutes, then resumed). The rules run at each whole minute (`woken` false), or only at
// the start, at each event and at the moments msToNextCheck names. Each alert shown gives its
// time and message.
QStringList timeline(const QTime &start, int hours, qint64 uptimeMs, const QStringList &events,
                     bool woken)
{
    // A few milliseconds past each minute, where the waits land.
    QDateTime t(QDate(2026, 1, 5), start.addMSecs(wallclock::kLagMs), Qt::UTC);
    // The end is exclusive, and t steps one minute at a time.
    const QDateTime end = t.addSecs(hours * 3600);
    // Kept in step with t, sleeps included, so Work sees the uptime that the system would report.
    qint64 uptime = uptimeMs;
    HealthRules rules;
    HealthRules::Work work;
    bool locked = false, busy = false, enabled = true;
    // Starting at t makes the woken mode check the first minute.
    QDateTime nextCheck = t;
    QStringList shown;
    while (t < end) {
        bool event = false;
        // t sits kLagMs past the minute, so formatting gives that minute to match the events.
        const QString minute = t.toString(QStringLiteral("HH:mm"));
        int slept = 0;
        // Every event of the minute is applied, in list order, before the check.
        for (const QString &line : events) {
            const QStringList e = line.split(u' ');
            if (e[0] != minute)
                continue;
            event = true;
            const QString &what = e[1];
            // Lock and away both start a pause, but only lock/unlock change locked, so away never
            // holds an alert.
            if (what == u"lock" || what == u"away")
                work.away(uptime);
            if (what == u"unlock" || what == u"back")
                work.back(uptime);
            if (what == u"lock" || what == u"unlock")
                locked = what == u"lock";
            // Busy only holds alerts; work keeps counting.
            if (what == u"busy" || what == u"free")
                busy = what == u"busy";
            if (what == u"off" || what == u"on")
                enabled = what == u"on";
            if (what == u"sleep")
                slept = e[2].toInt();
        }
        // A sleep moves the clock and the uptime together, then resets the count: "22:30 sleep
        // 570" jumps to 08:00, so three hours come at 11:00.
        if (slept) {
            t = t.addSecs(slept * 60);
            uptime += slept * 60000;
            work.resumed(uptime);
            event = true;
        }
        // The woken mode checks at events and at the first minute no earlier than kLagMs before
        // nextCheck; msecsTo turns negative once nextCheck has passed, so a wait landing between
        // minutes is caught at the next one.
        if (!woken || event || t.msecsTo(nextCheck) <= wallclock::kLagMs) {
            // The continuous work time, not the raw uptime, drives both the check and the wait.
            const qint64 workMs = HealthRules::continuousWorkMs(uptime, work);
            // The fourth argument says whether an alert can be seen: false while locked or busy,
            // so a due alert waits.
            if (const auto alert = rules.check(enabled, t.time(), workMs, !locked && !busy))
                shown << t.toString(QStringLiteral("HH:mm")) << alert->message;
            const qint64 wait = HealthRules::msToNextCheck(enabled, t, workMs);
            // With nothing due (switched off), nothing wakes until the next event, such as "on".
            nextCheck = wait < 0 ? end : t.addMSecs(wait);
        }
        t = t.addSecs(60);
        uptime += 60000;
    }
    return shown;
}

} // namespace

// Shared columns, so both data functions can feed runTimeline.
void TestHealthRules::timelineColumns()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("hours");
    QTest::addColumn<qint64>("uptimeMs"); // at the start
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("alerts");
}

// Reads the current row; called from continuousWork and waiting.
void TestHealthRules::runTimeline()
{
    QFETCH(QTime, start);
    QFETCH(int, hours);
    QFETCH(qint64, uptimeMs);
    QFETCH(QStringList, events);
    QFETCH(QStringList, alerts);
    // The per-minute run and the woken run must give identical alerts.
    QCOMPARE(timeline(start, hours, uptimeMs, events, false), alerts);
    QCOMPARE(timeline(start, hours, uptimeMs, events, true), alerts);
}

void TestHealthRules::continuousWork_data()
{
    timelineColumns();
    // Counted from the system's start at 9:00: three hours at 12:00, four at 13:00.
    QTest::newRow("from the system's start: 3 hours at 12:00, then once an hour")
        << QTime(9, 0) << 5 << qint64(0) << QStringList{}
        << QStringList{"12:00", workText(3), "13:00", workText(4)};
    QTest::newRow("a pause of 9 minutes is no break")
        << QTime(9, 0) << 4 << qint64(0) << QStringList{"10:30 lock", "10:39 unlock"}
        << QStringList{"12:00", workText(3)};
    // Counted from 10:40, three hours arrive at 13:40; at 14:00 it is 3:20, still 3, in a new
    // clock hour.
    QTest::newRow("a lock of 10 minutes is a break: the count starts at its end")
        << QTime(9, 0) << 6 << qint64(0) << QStringList{"10:30 lock", "10:40 unlock"}
        << QStringList{"13:40", workText(3), "14:00", workText(3)};
    QTest::newRow("10 minutes without input is a break too")
        << QTime(9, 0) << 5 << qint64(0) << QStringList{"10:30 away", "10:40 back"}
        << QStringList{"13:40", workText(3)};
    QTest::newRow("9 minutes without input is not")
        << QTime(9, 0) << 4 << qint64(0) << QStringList{"10:30 away", "10:39 back"}
        << QStringList{"12:00", workText(3)};
    // The count restarts at 13:10 and would reach three hours at 16:10, after the run ends at
    // 14:00.
    QTest::newRow("during a break nothing counts, whatever the hour")
        << QTime(9, 0) << 5 << qint64(0) << QStringList{"11:50 away", "13:10 back"}
        << QStringList{};
    QTest::newRow("a resume starts the count: no 14 hours in the morning")
        << QTime(20, 0) << 18 << qint64(2 * Hour) << QStringList{"22:30 sleep 570"}
        << QStringList{"21:00",     workText(3), "22:00",     workText(4), "11:00",
                       workText(3), "12:00",     workText(4), "13:00",     workText(5)};
    // The resume at 00:30 is an event, so night(0) comes then; the restarted count would reach
    // three hours at 03:30, inside hour 3, which already had its alert.
    QTest::newRow("a resume in the night: the night rule goes on, the count starts again")
        << QTime(22, 0) << 6 << qint64(0) << QStringList{"23:30 sleep 60"}
        << QStringList{"23:00",      nightText(23), "00:30",      nightText(0), "01:00",
                       nightText(1), "02:00",       nightText(2), "03:00",      nightText(3)};
    QTest::newRow("nights: every night hour, the work alert once it reaches 3 hours")
        << QTime(21, 30) << 10 << qint64(0) << QStringList{}
        << QStringList{"23:00", nightText(23), "00:00", nightText(0), "01:00", workText(3),
                       "02:00", workText(4),   "03:00", workText(5),  "04:00", workText(6),
                       "05:00", workText(7),   "06:00", workText(8),  "07:00", workText(9)};
    // At 23:00 the work has lasted three hours, so the work alert takes that night hour; the lock
    // spans 15 minutes, so on return the count restarts and night(0) is shown.
    QTest::newRow("a break across midnight: the work alert due in it goes, the night alert comes")
        << QTime(20, 0) << 6 << qint64(0) << QStringList{"23:55 lock", "00:10 unlock"}
        << QStringList{"23:00", workText(3), "00:10", nightText(0), "01:00", nightText(1)};
}

void TestHealthRules::continuousWork()
{
    runTimeline();
}

void TestHealthRules::waiting_data()
{
    timelineColumns();
    QTest::newRow("a full-screen window at 23:00 holds the night alert until it ends")
        << QTime(22, 30) << 1 << qint64(0) << QStringList{"22:50 busy", "23:20 free"}
        << QStringList{"23:20", nightText(23)};
    // Both 23:00 and 00:00 fall due while busy; only the later comes at 00:20.
    QTest::newRow("held over the hour: only the later alert comes")
        << QTime(22, 30) << 2 << qint64(0) << QStringList{"22:50 busy", "00:20 free"}
        << QStringList{"00:20", nightText(0)};
    QTest::newRow("the work alert waits for a presentation; work goes on, so it comes")
        << QTime(9, 0) << 4 << qint64(0) << QStringList{"11:50 busy", "12:30 free"}
        << QStringList{"12:30", workText(3)};
    // The lock is a break, and only night(2) is shown on unlock; hour 3 alerts normally.
    QTest::newRow("locked through the night: one alert on return, the latest due")
        << QTime(22, 0) << 6 << qint64(0) << QStringList{"22:30 lock", "02:20 unlock"}
        << QStringList{"02:20", nightText(2), "03:00", nightText(3)};
    // The 25-minute lock is a break, so the work alert that fell due at 12:00 is dropped.
    QTest::newRow("locked over the hour in the day: the work alert goes with the break")
        << QTime(9, 0) << 4 << qint64(0) << QStringList{"11:55 lock", "12:20 unlock"}
        << QStringList{};
    // Two minutes locked is no break, so the alert due at 12:00 waits and comes at 12:01.
    QTest::newRow("locked for a minute over the hour: the work alert comes on return")
        << QTime(9, 0) << 4 << qint64(0) << QStringList{"11:59 lock", "12:01 unlock"}
        << QStringList{"12:01", workText(3)};
    // The alert held since 23:00 is dropped by the switch-off and does not return with "on".
    QTest::newRow("switched off while an alert waits: it never comes")
        << QTime(22, 30) << 1 << qint64(0)
        << QStringList{"22:50 busy", "23:10 off", "23:15 on", "23:20 free"} << QStringList{};
    // Busy ends before 23:00, so the night alert comes on time.
    QTest::newRow("free again before the hour: nothing waits")
        << QTime(22, 30) << 1 << qint64(0) << QStringList{"22:40 busy", "22:50 free"}
        << QStringList{"23:00", nightText(23)};
}

void TestHealthRules::waiting()
{
    runTimeline();
}

QTEST_GUILESS_MAIN(TestHealthRules)
#include "tst_HealthRules.moc"
