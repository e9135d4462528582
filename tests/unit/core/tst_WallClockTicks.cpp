#include "core/WallClockTicks.h"

#include <QTest>
#include <QTimeZone>

using wallclock::Period;

Q_DECLARE_METATYPE(wallclock::Period)

// The waits of the program's timers: to just after the next whole second, minute or hour of the
// local wall clock, from any moment (a wake on time, late, early, or after the clock jumped), in
// any zone and across the changes of daylight saving time.
class TestWallClockTicks : public QObject
{
    Q_OBJECT

private slots:
    void msToNext_data();
    void msToNext();
};

void TestWallClockTicks::msToNext_data()
{
    QTest::addColumn<Period>("period");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("delay");

    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone kolkata("Asia/Kolkata"); // UTC+5:30: its hours are not UTC's
    const auto at = [](const QTimeZone &zone, int day, int month, QTime time) {
        return QDateTime(QDate(2026, month, day), time, zone);
    };
    const auto berlinAt = [&](QTime time) { return at(berlin, 5, 1, time); };

    QTest::newRow("second: on the boundary, its own wake is ahead")
        << Period::Second << berlinAt(QTime(10, 0, 0, 0)) << qint64(4);
    QTest::newRow("second: a wake on time")
        << Period::Second << berlinAt(QTime(10, 0, 0, 4)) << qint64(1000);
    QTest::newRow("second: a wake 30 ms late")
        << Period::Second << berlinAt(QTime(10, 0, 0, 30)) << qint64(974);
    QTest::newRow("second: a wake 1 ms early")
        << Period::Second << berlinAt(QTime(10, 0, 0, 999)) << qint64(5);

    QTest::newRow("minute: half-way")
        << Period::Minute << berlinAt(QTime(10, 0, 30)) << qint64(30004);
    QTest::newRow("minute: a wake on time")
        << Period::Minute << berlinAt(QTime(10, 5, 0, 4)) << qint64(60000);
    QTest::newRow("minute: after a jump forward to 10:07:31.260")
        << Period::Minute << berlinAt(QTime(10, 7, 31, 260)) << qint64(28744);
    QTest::newRow("minute: after a jump back to 9:59:59.990")
        << Period::Minute << berlinAt(QTime(9, 59, 59, 990)) << qint64(14);
    QTest::newRow("minute: across midnight")
        << Period::Minute << berlinAt(QTime(23, 59, 59)) << qint64(1004);

    QTest::newRow("hour: two seconds before 23:00")
        << Period::Hour << berlinAt(QTime(22, 59, 58)) << qint64(2004);
    QTest::newRow("hour: a wake on time")
        << Period::Hour << berlinAt(QTime(23, 0, 0, 4)) << qint64(3600 * 1000);
    QTest::newRow("hour: after a jump back into the hour before")
        << Period::Hour << berlinAt(QTime(6, 59, 0)) << qint64(60004);
    QTest::newRow("hour: a half-hour zone's own hours")
        << Period::Hour << at(kolkata, 5, 1, QTime(10, 59)) << qint64(60004);

    // 2026-03-29 02:00 CET becomes 03:00 CEST; 2026-10-25 03:00 CEST becomes 02:00 CET.
    QTest::newRow("hour: spring forward, 1:30 CET to 3:00 CEST")
        << Period::Hour << at(berlin, 29, 3, QTime(1, 30)) << qint64(30 * 60 * 1000 + 4);
    QTest::newRow("minute: spring forward, 1:59:59 CET to 3:00 CEST")
        << Period::Minute << at(berlin, 29, 3, QTime(1, 59, 59)) << qint64(1004);
    // 2:30 comes twice that night: taken from UTC, so that each is the one meant.
    const auto utcInBerlin = [&](QTime utc) {
        return QDateTime(QDate(2026, 10, 25), utc, Qt::UTC).toTimeZone(berlin);
    };
    QTest::newRow("hour: fall back, 2:30 CEST to 2:00 CET")
        << Period::Hour << utcInBerlin(QTime(0, 30)) << qint64(30 * 60 * 1000 + 4);
    QTest::newRow("hour: after the fall back, 2:30 CET to 3:00 CET")
        << Period::Hour << utcInBerlin(QTime(1, 30)) << qint64(30 * 60 * 1000 + 4);
}

void TestWallClockTicks::msToNext()
{
    QFETCH(Period, period);
    QFETCH(QDateTime, now);
    QFETCH(qint64, delay);
    QCOMPARE(wallclock::msToNext(period, now), delay);
    // The wake falls just after a whole period of the local time it wakes into.
    const QTime woken = now.addMSecs(delay).time();
    QCOMPARE(woken.msecsSinceStartOfDay() % qint64(period), wallclock::kLagMs);
}

QTEST_GUILESS_MAIN(TestWallClockTicks)
#include "tst_WallClockTicks.moc"
