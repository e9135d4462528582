#include "TempHome.h"
#include "alarms/AlarmScheduler.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QTest>

// The per-tick alarm check and the reading of the Alarms section.
class TestAlarmScheduler : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firesAt_data();
    void firesAt();
    void acknowledgedStaysQuietForTheMinute();
    void clickBeforeTheMinuteDoesNotSuppress();
    void nextDayFiresAgain();
    void nextAlarmTimeTakesOverOpenAlert();
    void emptyTableDoesNothing();

    void readingStops_data();
    void readingStops();

private:
    struct Shown
    {
        QString time, message;
    };
    AlarmState m_state;
    AlarmScheduler m_scheduler{m_state};
    QList<Shown> m_shown;
};

static QDateTime at(int h, int m, int s = 0, int day = 5)
{
    return QDateTime(QDate(2026, 1, day), QTime(h, m, s));
}

void TestAlarmScheduler::init()
{
    m_state = AlarmState();
    m_shown.clear();
    m_scheduler.ShowAlarmAlert = [this](const QString &t, const QString &msg) {
        m_shown.append({t, msg});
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
    QTest::newRow("mid-minute start shows at once") << morning << at(7, 5, 41) << "07:05"
                                                    << "起床";
    QTest::newRow("a time inside a message does not fire")
        << QStringList{"09:00!提醒 07:05"} << at(7, 5) << ""
        << "";
    QTest::newRow("two at one time: the first wins")
        << QStringList{"08:00!one", "07:05!first", "07:05!second"} << at(7, 5) << "07:05"
        << "first";
    QTest::newRow("later ! belong to the message")
        << QStringList{"07:05!起床!快!"} << at(7, 5) << "07:05"
        << "起床!快!";
    QTest::newRow("message ends at the first CR")
        << QStringList{"07:05!line one\r\nline two"} << at(7, 5) << "07:05"
        << "line one";
    QTest::newRow("a value without ! matches nothing") << QStringList{"07:05"} << at(7, 5) << ""
                                                       << "";
    QTest::newRow("empty message") << QStringList{"07:05!"} << at(7, 5) << "07:05"
                                   << "";
}

void TestAlarmScheduler::firesAt()
{
    QFETCH(QStringList, alarms);
    QFETCH(QDateTime, now);
    QFETCH(QString, time);
    QFETCH(QString, message);
    m_state.AlarmTable = buildAlarmTable(alarms);
    m_scheduler.CheckAlarms(now);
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
    m_state.AlarmTable = buildAlarmTable({QStringLiteral("07:05!a")});
    m_scheduler.CheckAlarms(at(7, 5, 0));
    m_scheduler.CheckAlarms(at(7, 5, 1)); // shown again every tick until acknowledged
    QCOMPARE(m_shown.size(), 2);
    m_state.AlarmAcknowledged = true;
    for (int s = 2; s < 60; ++s)
        m_scheduler.CheckAlarms(at(7, 5, s));
    QCOMPARE(m_shown.size(), 2);
}

void TestAlarmScheduler::clickBeforeTheMinuteDoesNotSuppress()
{
    m_state.AlarmTable = buildAlarmTable({QStringLiteral("07:05!a")});
    m_scheduler.CheckAlarms(at(7, 4, 59));
    m_state.AlarmAcknowledged = true; // a click on the clock at 07:04
    m_scheduler.CheckAlarms(at(7, 5, 0));
    QCOMPARE(m_shown.size(), 1);
}

void TestAlarmScheduler::nextDayFiresAgain()
{
    m_state.AlarmTable = buildAlarmTable({QStringLiteral("07:05!a")});
    m_scheduler.CheckAlarms(at(7, 5, 0, 5));
    m_state.AlarmAcknowledged = true;
    m_scheduler.CheckAlarms(at(7, 5, 30, 5));
    QCOMPARE(m_shown.size(), 1);
    m_scheduler.CheckAlarms(at(7, 5, 0, 6)); // no other alarm matched in between
    QCOMPARE(m_shown.size(), 2);
}

void TestAlarmScheduler::nextAlarmTimeTakesOverOpenAlert()
{
    m_state.AlarmTable =
        buildAlarmTable({QStringLiteral("07:05!first"), QStringLiteral("07:06!second")});
    m_scheduler.CheckAlarms(at(7, 5, 0));
    m_state.AlarmAcknowledged = true;
    m_scheduler.CheckAlarms(at(7, 6, 0));
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_shown[1].message, QStringLiteral("second"));
}

void TestAlarmScheduler::emptyTableDoesNothing()
{
    m_state.AlarmAcknowledged = true;
    m_state.LastAlarmKey = QStringLiteral("x");
    for (int m = 0; m < 60; ++m)
        m_scheduler.CheckAlarms(at(7, m));
    QVERIFY(m_shown.isEmpty());
    QVERIFY(m_state.AlarmAcknowledged);
    QCOMPARE(m_state.LastAlarmKey, QStringLiteral("x"));
}

void TestAlarmScheduler::readingStops_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("no section") << QByteArray() << QStringList{};
    QTest::newRow("a gap at 3") << QByteArray("1=07:00!a\n2=08:00!b\n4=09:00!d\n")
                                << QStringList{"07:00!a", "08:00!b"};
    QTest::newRow("a blank value ends the table")
        << QByteArray("1=07:00!a\n2=   \n3=09:00!c\n") << QStringList{"07:00!a"};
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
    f.write("[Alarms]\n" + section);
    f.close();
    QCOMPARE(readAlarmValues(SettingsStore(path)), values);
}

QTEST_GUILESS_MAIN(TestAlarmScheduler)
#include "tst_AlarmScheduler.moc"
