#include "alarms/HealthRules.h"

#include <QtTest>

// The night rule and the uptime rule, run over stretches of time as the 2-second health timer
// would run them.
class tst_HealthRules : public QObject
{
    Q_OBJECT

private slots:
    void alertsOverTime_data();
    void alertsOverTime();
};

namespace {
constexpr qint64 Hour = 3600 * 1000;
constexpr qint64 Minute = 60 * 1000;
} // namespace

void tst_HealthRules::alertsOverTime_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("hours");       // how long the timer runs (the end itself not)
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
        << QStringList{"14:30:02", uptime(3), "15:00:00", uptime(3), "16:00:00", uptime(4)};
    QTest::newRow(
        "21:30 start just after boot: from three hours up, the uptime alert takes the hour")
        << QTime(21, 30) << 10 << qint64(0) << true << true
        << QStringList{"23:00:00", night(23), "00:00:00", night(0),  "01:00:00", uptime(3),
                       "02:00:00", uptime(4), "03:00:00", uptime(5), "04:00:00", uptime(6),
                       "05:00:00", uptime(7), "06:00:00", uptime(8), "07:00:00", uptime(9)};
    QTest::newRow("uptime reached in a night hour already alerted: nothing more that hour")
        << QTime(23, 0) << 1 << 2 * Hour + 50 * Minute << true << true
        << QStringList{"23:00:02", night(23)};
}

void tst_HealthRules::alertsOverTime()
{
    QFETCH(QTime, start);
    QFETCH(int, hours);
    QFETCH(qint64, uptimeMs);
    QFETCH(bool, grows);
    QFETCH(bool, enabled);
    QFETCH(QStringList, alerts);

    HealthRules rules;
    QStringList given;
    QTime now = start;
    for (int tick = 1; tick < hours * 1800; ++tick) {
        now = now.addSecs(2);
        if (grows)
            uptimeMs += 2000;
        if (const auto alert = rules.check(enabled, now, uptimeMs)) {
            QCOMPARE(alert->title, QStringLiteral("该休息了~"));
            given << now.toString(QStringLiteral("HH:mm:ss")) << alert->message;
        }
    }
    QCOMPARE(given, alerts);
}

QTEST_GUILESS_MAIN(tst_HealthRules)
#include "tst_HealthRules.moc"
