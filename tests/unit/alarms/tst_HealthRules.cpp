#include "alarms/HealthRules.h"

#include <QtTest>

// The night rule and the uptime rule, run over stretches of time: woken only at the moments the
// rules name as due, they give the very alerts that a check every two seconds gives.
class TestHealthRules : public QObject
{
    Q_OBJECT

private slots:
    void alertsOverTime_data();
    void alertsOverTime();
    void nextCheck_data();
    void nextCheck();
};

namespace {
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
    QTest::newRow("uptime 2:59 at 14:00: nothing until it reaches 3:00")
        << QTime(14, 0) << 1 << 2 * Hour + 59 * Minute << true << true
        << QStringList{"14:01:00", uptime(3)};
    QTest::newRow("uptime 3:00: one alert at once, then one per clock hour")
        << QTime(14, 30) << 2 << 3 * Hour << true << true
        << QStringList{"14:30:00", uptime(3), "15:00:00", uptime(3), "16:00:00", uptime(4)};
    QTest::newRow(
        "21:30 start just after boot: from three hours up, the uptime alert takes the hour")
        << QTime(21, 30) << 10 << qint64(0) << true << true
        << QStringList{"23:00:00", night(23), "00:00:00", night(0),  "01:00:00", uptime(3),
                       "02:00:00", uptime(4), "03:00:00", uptime(5), "04:00:00", uptime(6),
                       "05:00:00", uptime(7), "06:00:00", uptime(8), "07:00:00", uptime(9)};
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
    const QDateTime begin(QDate(2026, 1, 5), start, Qt::UTC);
    const QDateTime end = begin.addSecs(hours * 3600);

    // Every two seconds from the start on.
    HealthRules polled;
    QStringList given;
    for (QDateTime now = begin; now < end; now = now.addSecs(2)) {
        const qint64 uptime = uptimeMs + (grows ? begin.msecsTo(now) : 0);
        if (const auto alert = polled.check(enabled, now.time(), uptime)) {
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
        const qint64 wait = HealthRules::msToNextCheck(enabled, now, uptime);
        if (wait < 0)
            break;
        QVERIFY(wait > 0);
        now = now.addMSecs(wait);
    }
    QCOMPARE(given, alerts);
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
    QTest::newRow("the next hour") << true << QTime(22, 59, 58) << 5 * Hour << qint64(2004);
    QTest::newRow("a check on the hour waits for the next")
        << true << QTime(23, 0, 0, 4) << 5 * Hour << qint64(Hour);
    QTest::newRow("the uptime limit before the next hour")
        << true << QTime(14, 0, 30) << 2 * Hour + 59 * Minute << qint64(Minute + 4);
    QTest::newRow("the next hour before the uptime limit")
        << true << QTime(14, 50) << 2 * Hour + 30 * Minute << qint64(10 * Minute + 4);
    QTest::newRow("the uptime limit reached: hours only")
        << true << QTime(14, 30) << 3 * Hour << qint64(30 * Minute + 4);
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

QTEST_GUILESS_MAIN(TestHealthRules)
#include "tst_HealthRules.moc"
