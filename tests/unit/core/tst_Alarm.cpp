/*
 * Tests the alarm rules and the way alarms are stored: which minute an alarm rings in, snooze
 * lengths, day texts, collisions and edits, then reading and writing the Alarms and
 * AlarmProperties sections. Times are built in Europe/Berlin on 2026 dates, and alarm() turns a
 * "HH:MM!message" value plus a properties text such as "days=mon-fri;off" into an Alarm. The
 * storage tests use writeFile to put raw bytes at the TempHome settings path, then read them
 * through SettingsStore, readAlarms and readAlarmValues. readAsBefore reads the file as a reader
 * that knows only the Alarms section, to show that the values stay readable to it. A properties
 * entry quotes the value of its alarm, so it follows that alarm when the list is renumbered,
 * reordered or edited on disk.
 */
#include "TempHome.h"
#include "core/Alarm.h"
#include "core/AlarmSection.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

// The alarm rules (which minute an alarm rings in, the snooze, which alarms collide) and the
// store of the alarms' properties, read forward and back.
class TestAlarm : public QObject
{
    Q_OBJECT

private slots:
    void ringsInMinute_data();
    void ringsInMinute();
    void lastRingBefore_data();
    void lastRingBefore();
    void snooze_data();
    void snooze();
    void daysText_data();
    void daysText();
    void collide_data();
    void collide();
    void edited_data();
    void edited();

    void oldStoreReadsAsDailyAlarms();
    void newStoreReadByAReaderOfAlarmsOnly();
    void propertiesRoundTrip();
    void propertiesFollowTheirAlarm_data();
    void propertiesFollowTheirAlarm();
    void snoozeSurvivesARestart();
    void propertiesMergeWithEditsOnDisk();
    void modifiedAlarmKeepsItsDays();
    void saveKeepsWhatWasAddedOnDisk();

private:
    QString writeFile(const QByteArray &bytes);
    // Temporary home whose settingsFile() every storage test writes to and reads back.
    TempHome m_home;
};

namespace {

// A fixed zone keeps the rows that cross the spring and autumn clock changes the same on every
// machine.
const QTimeZone berlin("Europe/Berlin");

// 2026-12-14 is a Monday.
QDateTime on(int month, int day, int hour, int minute, int second = 0)
{
    // The seconds default to 0, and since 14 December is a Monday, on(12, 14 + d, ...) walks
    // Monday to Sunday as d goes from 0 to 6.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), berlin);
}

Alarm alarm(const QString &properties, const QString &value = QStringLiteral("07:00!起床"))
{
    // The value gives the time and message, and the properties are applied after it; an empty
    // properties text leaves the defaults that oldStoreReadsAsDailyAlarms checks.
    Alarm a = Alarm::fromValue(value);
    applyAlarmProperties(a, properties);
    return a;
}

// The Alarms section as a reader that knows nothing else reads it: numbered values from 1 up to
// the first missing or blank one.
QStringList readAsBefore(const QByteArray &file)
{
    // Insert overwrites, so when a key appears twice the later line wins.
    QHash<QString, QString> values;
    bool inAlarms = false;
    for (const QByteArray &raw : file.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each section header decides whether the lines after it count; any header other than
            // [Alarms], in any letter case, ends the section.
            inAlarms = line.compare(QLatin1String("[Alarms]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // eq > 0 skips lines with no '=' or no key; the value keeps everything after the first
        // '=', so "days=..." text inside a value stays whole.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inAlarms && eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    QStringList alarms;
    // Stops at the first number that is missing or blank: with keys 1, 2 and 4 only two alarms are
    // returned.
    for (int n = 1; !values.value(QString::number(n)).trimmed().isEmpty(); ++n)
        alarms.append(values.value(QString::number(n)));
    return alarms;
}

} // namespace

QString TestAlarm::writeFile(const QByteArray &bytes)
{
    const QString path = m_home.settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QFile file(path);
    // A failed open or a short write stops the whole run, so no test ever reads a partial file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestAlarm::ringsInMinute_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("rings");

    const QString at7 = QStringLiteral("07:00!起床");
    // 07:00:59 is still inside the 07:00 minute.
    QTest::newRow("every day, its minute") << "" << at7 << on(12, 19, 7, 0, 59) << true;
    QTest::newRow("every day, a minute late") << "" << at7 << on(12, 19, 7, 1) << false;
    // Times are 24-hour, so 19:00 is not 07:00.
    QTest::newRow("every day, the same minute after noon")
        << "" << at7 << on(12, 19, 19, 0) << false;
    const char *const week[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // d=0 is Monday the 14th and d=6 is Sunday the 20th, so mon-fri rings when d < 5 and sat,sun
    // when d >= 5.
    for (int d = 0; d < 7; ++d) {
        QTest::addRow("mon-fri on %s", week[d])
            << "days=mon-fri" << at7 << on(12, 14 + d, 7, 0) << (d < 5);
        QTest::addRow("sat,sun on %s", week[d])
            << "days=sat,sun" << at7 << on(12, 14 + d, 7, 0) << (d >= 5);
    }
    QTest::newRow("a date, on it") << "days=2026-12-24" << at7 << on(12, 24, 7, 0) << true;
    QTest::newRow("a date, the day before")
        << "days=2026-12-24" << at7 << on(12, 23, 7, 0) << false;
    // A date alarm rings only in its own year, not on the same day a year later.
    QTest::newRow("a date, a year later")
        << "days=2026-12-24" << at7 << on(12, 24, 7, 0).addYears(1) << false;
    QTest::newRow("switched off") << "off" << at7 << on(12, 14, 7, 0) << false;
    QTest::newRow("snoozed to 07:10")
        << "snooze=2026-12-14T07:10:00+01:00" << at7 << on(12, 14, 7, 10, 30) << true;
    QTest::newRow("snoozed, not the minute before")
        << "snooze=2026-12-14T07:10:00+01:00" << at7 << on(12, 14, 7, 9, 59) << false;
    // A snooze rings even when the alarm itself is switched off.
    QTest::newRow("snoozed while switched off")
        << "off;snooze=2026-12-14T07:10:00+01:00" << at7 << on(12, 14, 7, 10) << true;
    // "7:00" lacks the leading zero, so it never matches any minute.
    QTest::newRow("a time field of another form never rings")
        << ""
        << "7:00!x" << on(12, 14, 7, 0) << false;
    // Berlin's clocks go from 02:00 to 03:00 on 29 March and back from 03:00 to 02:00 on 25
    // October 2026.
    const QString at230 = QStringLiteral("02:30!夜");
    // On 29 March 02:30 does not exist; the alarm rings at 03:00, the first minute after the gap,
    // but only on a day it counts, and Sunday is not in mon-fri.
    QTest::newRow("spring: a skipped time rings at 03:00")
        << "" << at230 << on(3, 29, 3, 0) << true;
    QTest::newRow("spring: and not at 03:01") << "" << at230 << on(3, 29, 3, 1) << false;
    QTest::newRow("spring: a weekday alarm on another day (a Sunday)")
        << "days=mon-fri" << at230 << on(3, 29, 3, 0) << false;
    QTest::newRow("spring: 03:00 stays 03:00's") << ""
                                                 << "03:00!x" << on(3, 29, 3, 0) << true;
    // 01:59 did exist that night, so it is not moved to 03:00.
    QTest::newRow("spring: an alarm at 01:59 keeps its minute")
        << ""
        << "01:59!x" << on(3, 29, 3, 0) << false;
    // 00:30 UTC is 02:30 summer time (UTC+2), and one hour later 01:30 UTC is 02:30 winter time
    // (UTC+1), so the alarm rings both times.
    const QDateTime summerHalfPast =
        QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toTimeZone(berlin);
    QTest::newRow("autumn: 02:30 the first time") << "" << at230 << summerHalfPast << true;
    QTest::newRow("autumn: 02:30 the second time")
        << "" << at230 << summerHalfPast.addSecs(3600) << true;
}

void TestAlarm::ringsInMinute()
{
    QFETCH(QString, properties);
    QFETCH(QString, value);
    QFETCH(QDateTime, now);
    QFETCH(bool, rings);
    const Alarm a = alarm(properties, value);
    QCOMPARE(a.ringsInMinute(now), rings);
    // The list's quick search finds it by the same rule, behind an alarm that never rings.
    const QList<Alarm> list{alarm(QStringLiteral("off"), value), a};
    // firstRingingAlarm returns a pointer into the list; the switched-off twin in front must be
    // skipped, so a ringing result is the address of element 1.
    QCOMPARE(firstRingingAlarm(list, now), rings ? &list.at(1) : nullptr);
}

void TestAlarm::lastRingBefore_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("every day: this morning") << "" << on(12, 14, 9, 0) << on(12, 14, 7, 0);
    // At 07:00:30 the alarm's own minute does not count as before, so the answer is the previous
    // day's 07:00.
    QTest::newRow("every day: its own minute is not before it")
        << "" << on(12, 14, 7, 0, 30) << on(12, 13, 7, 0);
    // Seen from Monday at 06:00, the last weekday ring is Friday the 11th.
    QTest::newRow("weekdays, seen on Monday: Friday")
        << "days=mon-fri" << on(12, 14, 6, 0) << on(12, 11, 7, 0);
    QTest::newRow("a date to come: none") << "days=2026-12-24" << on(12, 14, 9, 0) << QDateTime();
    QTest::newRow("switched off: none") << "off" << on(12, 14, 9, 0) << QDateTime();
    // A past snooze later than the day's ring wins: 07:10, not 07:00.
    QTest::newRow("a snooze later than the alarm")
        << "snooze=2026-12-14T07:10:00+01:00" << on(12, 14, 9, 0) << on(12, 14, 7, 10);
    // A snooze at 09:10 is not before 09:00, so the 07:00 ring stands.
    QTest::newRow("the snooze to come does not count")
        << "snooze=2026-12-14T09:10:00+01:00" << on(12, 14, 9, 0) << on(12, 14, 7, 0);
}

void TestAlarm::lastRingBefore()
{
    QFETCH(QString, properties);
    QFETCH(QDateTime, before);
    QFETCH(QDateTime, expected);
    const QDateTime last = alarm(properties).lastRingBefore(before);
    QCOMPARE(last.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(last, expected);
}

void TestAlarm::snooze_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stored"); // SnoozeMinutes
    QTest::addColumn<QDateTime>("until");

    // 07:00:40 plus ten minutes gives 07:10, not 07:10:40: the result falls on the start of its
    // minute.
    QTest::newRow("default ten minutes") << on(12, 14, 7, 0, 40) << "" << on(12, 14, 7, 10);
    QTest::newRow("across midnight")
        << on(12, 31, 23, 55, 10) << "10" << QDateTime(QDate(2027, 1, 1), QTime(0, 5), berlin);
    // 120 minutes is accepted; 0, 121 and text that is not a number all fall back to ten minutes.
    QTest::newRow("two hours, the most") << on(12, 14, 23, 0) << "120" << on(12, 15, 1, 0);
    QTest::newRow("one minute, the least") << on(12, 14, 7, 0) << "1" << on(12, 14, 7, 1);
    QTest::newRow("0 is not a snooze") << on(12, 14, 7, 0) << "0" << on(12, 14, 7, 10);
    QTest::newRow("121 is too long") << on(12, 14, 7, 0) << "121" << on(12, 14, 7, 10);
    QTest::newRow("words are not minutes") << on(12, 14, 7, 0) << "five" << on(12, 14, 7, 10);
    // Ten minutes of real time, whatever the clocks do meanwhile.
    QTest::newRow("across the spring change") << on(3, 29, 1, 55) << "10" << on(3, 29, 3, 5);
}

void TestAlarm::snooze()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, stored);
    QFETCH(QDateTime, until);
    // The stored text is turned into minutes first, then added to now.
    const QDateTime result = snoozeUntil(now, snoozeMinutesFrom(stored));
    QCOMPARE(result, until);
    Alarm a = alarm(QString(), QStringLiteral("12:34!x"));
    a.snoozeUntil = result;
    QVERIFY(a.ringsInMinute(until));
    // 12:34 never falls in these minutes, so the ring comes from the snooze alone, and the minute
    // before it stays silent.
    QVERIFY(!a.ringsInMinute(until.addSecs(-60)));
}

void TestAlarm::daysText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("days"); // toText(); empty: refused

    const QDateTime morning = on(12, 14, 6, 59, 30);
    QTest::newRow("mon-fri") << "mon-fri" << morning << "mon,tue,wed,thu,fri";
    QTest::newRow("sat,sun") << "sat,sun" << morning << "sat,sun";
    QTest::newRow("letter case and blanks") << " MON, Wed-Thu " << morning << "mon,wed,thu";
    // fri-mon wraps round the week's end, and toText lists the days in week order from Monday.
    QTest::newRow("a range round the week's end") << "fri-mon" << morning << "mon,fri,sat,sun";
    // All seven days collapse to "daily".
    QTest::newRow("the whole week is daily") << "mon-sun" << morning << "daily";
    QTest::newRow("daily") << "daily" << morning << "daily";
    QTest::newRow("a date") << "2026-12-24" << morning << "2026-12-24";
    // "once" becomes today's date while 07:00 is still ahead; within or after its minute it
    // becomes tomorrow, which on 31 December is 2027-01-01.
    QTest::newRow("once, before its time: today") << "once" << morning << "2026-12-14";
    QTest::newRow("once, in its minute: tomorrow")
        << "once" << on(12, 14, 7, 0, 30) << "2026-12-15";
    QTest::newRow("once, at 23:59 before midnight") << "once" << on(12, 31, 23, 59) << "2027-01-01";
    QTest::newRow("a date gone") << "2026-12-13" << morning << "";
    // A date is refused once its time has passed, even when that date is today.
    QTest::newRow("today, its time gone") << "2026-12-14" << on(12, 14, 8, 0) << "";
    QTest::newRow("no such date") << "2026-02-30" << morning << "";
    // Month and day must carry their leading zeros.
    QTest::newRow("a date without zeros") << "2026-2-3" << morning << "";
    QTest::newRow("no such day") << "funday" << morning << "";
    QTest::newRow("half a range") << "mon-" << morning << "";
    QTest::newRow("nothing") << "" << morning << "";
    QTest::newRow("two dashes") << "mon-wed-fri" << morning << "";
}

void TestAlarm::daysText()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, now);
    QFETCH(QString, days);
    // The alarm's time, 07:00, and now together decide which day "once" stands for and whether a
    // date has already gone.
    const std::optional<AlarmDays> parsed = AlarmDays::forNewAlarm(text, QTime(7, 0), now);
    QCOMPARE(parsed ? parsed->toText() : QString(), days);
    if (parsed) // the stored form reads back as the same days
        QCOMPARE(AlarmDays::fromText(parsed->toText()), parsed);
}

void TestAlarm::collide_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("collide");

    QTest::newRow("two daily") << ""
                               << "" << true;
    QTest::newRow("weekdays and weekends") << "days=mon-fri"
                                           << "days=sat,sun" << false;
    QTest::newRow("weekdays and daily") << "days=mon-fri"
                                        << "" << true;
    QTest::newRow("weekdays and Friday") << "days=mon-fri"
                                         << "days=fri" << true;
    QTest::newRow("a Thursday and weekdays") << "days=2026-12-24"
                                             << "days=mon-fri" << true;
    QTest::newRow("a Thursday and weekends") << "days=2026-12-24"
                                             << "days=sat,sun" << false;
    QTest::newRow("two dates") << "days=2026-12-24"
                               << "days=2026-12-25" << false;
    // Being switched off does not keep two alarms from colliding.
    QTest::newRow("switched off still collides") << "off"
                                                 << "" << true;
    // A snooze adds no day: Saturday against Monday stays apart even with the snooze falling on
    // Monday the 14th.
    QTest::newRow("a snooze does not") << "days=sat;snooze=2026-12-14T07:10:00+01:00"
                                       << "days=mon" << false;
}

void TestAlarm::collide()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, collide);
    // The second alarm has another message but the same minute, so it collides as a twin would.
    QCOMPARE(alarmsCollide(alarm(a), alarm(b, QStringLiteral("07:00!other"))), collide);
    // Swapping the two must not change the answer.
    QCOMPARE(alarmsCollide(alarm(b), alarm(a)), collide);
    // A minute apart, no days make them collide.
    QVERIFY(!alarmsCollide(alarm(a), alarm(b, QStringLiteral("07:01!x"))));
}

void TestAlarm::edited_data()
{
    QTest::addColumn<QString>("edit"); // the edited alarm: properties and value
    QTest::addColumn<bool>("snoozeKept");

    // Each edit row is the properties text before the first '!', then the value.
    QTest::newRow("message changed: snooze kept") << "days=mon-fri!07:00!睡醒" << true;
    QTest::newRow("sound changed: snooze kept")
        << "days=mon-fri;sound=/s/bell.ogg!07:00!起床" << true;
    QTest::newRow("time changed: snooze gone") << "days=mon-fri!07:30!起床" << false;
    QTest::newRow("days changed: snooze gone") << "days=mon-sat!07:00!起床" << false;
    QTest::newRow("once instead: snooze gone") << "days=2026-12-24!07:00!起床" << false;
}

void TestAlarm::edited()
{
    QFETCH(QString, edit);
    QFETCH(bool, snoozeKept);
    const Alarm current =
        alarm(QStringLiteral("days=mon-fri;off;snooze=2026-12-14T07:10:00+01:00"));
    const qsizetype bang = edit.indexOf(QLatin1Char('!'));
    // The editor's alarm is on and has no snooze; what it says of both does not count.
    const Alarm typed = alarm(edit.left(bang), edit.mid(bang + 1));
    const Alarm result = editedAlarm(current, typed);
    QCOMPARE(result.value(), typed.value());
    QCOMPARE(result.days, typed.days);
    QCOMPARE(result.sound, typed.sound);
    // Being on or off is kept from the stored alarm, not taken from the editor.
    QVERIFY(!result.on);
    // The snooze stays only when time and days are unchanged; a new message or sound keeps it, a
    // new time or days drops it.
    QCOMPARE(result.snoozeUntil, snoozeKept ? current.snoozeUntil : QDateTime());
}

void TestAlarm::oldStoreReadsAsDailyAlarms()
{
    // A file with no AlarmProperties section; "22:00!a!b" splits at the first '!' only, so the
    // message is "a!b".
    const QString path = writeFile("[Settings]\nHowTM=200\n[Alarms]\n1=07:00!起床\n2=22:00!a!b\n");
    const QList<Alarm> alarms = readAlarms(SettingsStore(path));
    QCOMPARE(alarms.size(), 2);
    QCOMPARE(alarms.at(1).message, QStringLiteral("a!b"));
    for (const Alarm &a : alarms) {
        // With no properties, every alarm reads as daily, on, silent and not snoozed.
        QCOMPARE(a.days, AlarmDays::everyDay());
        QVERIFY(a.on);
        QVERIFY(a.sound.isEmpty());
        QVERIFY(!a.snoozeUntil.isValid());
    }
}

void TestAlarm::newStoreReadByAReaderOfAlarmsOnly()
{
    const QString path = writeFile("[Settings]\nHowTM=200\n");
    SettingsStore store(path);
    // The third sound contains ';' and '!', yet the plain reader still sees only the three values.
    const QList<Alarm> alarms{alarm("days=mon-fri;off", "07:00!起床"), alarm("", "08:00!b"),
                              alarm("days=2026-12-24;sound=/s/a;b!.wav", "09:00!c!d")};
    QVERIFY(writeAlarms(store, alarms));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(readAsBefore(file.readAll()), (QStringList{"07:00!起床", "08:00!b", "09:00!c!d"}));
    // Writing the alarms leaves the Settings section as it was.
    QCOMPARE(store.read("Settings", "HowTM"), QStringLiteral("200"));
}

void TestAlarm::propertiesRoundTrip()
{
    const QString path = writeFile("");
    Alarm snoozed = alarm("days=sat,sun;sound=/home/a b/%x;y!.ogg");
    snoozed.snoozeUntil = on(12, 14, 7, 10).toLocalTime();
    const QList<Alarm> alarms{alarm("days=mon-fri;off"), snoozed, alarm("", "08:00!plain"),
                              alarm("days=2026-12-24", "09:00!Once")};
    {
        SettingsStore store(path);
        // Entries are numbered only among alarms that have properties: the mon-fri alarm is 1, the
        // snoozed one 2 and the dated one 3, and the plain 08:00 alarm takes no number, so there
        // is no 4.
        QVERIFY(writeAlarms(store, alarms));
        // Only alarms with properties have an entry.
        QCOMPARE(store.read(kAlarmPropertiesSection, "3"),
                 QStringLiteral("days=2026-12-24!09:00!Once"));
        QVERIFY(!store.contains(kAlarmPropertiesSection, "4"));
    }
    // A new store on the same file must read back a list equal to the one written, snooze time
    // included.
    QCOMPARE(readAlarms(SettingsStore(path)), alarms);
}

void TestAlarm::propertiesFollowTheirAlarm_data()
{
    QTest::addColumn<QByteArray>("alarms");    // the Alarms section as edited by hand
    QTest::addColumn<QStringList>("expected"); // each alarm's properties as read

    // Each entry is properties, '!', then the value it belongs to; it is matched by that value,
    // not by its number.
    const QByteArray properties = "[AlarmProperties]\n1=days=mon-fri!07:00!a\n2=off!08:00!b\n"
                                  "3=days=sat,sun!07:00!A\n";
    QTest::newRow("as written") << "[Alarms]\n1=07:00!a\n2=08:00!b\n3=07:00!A\n" + properties
                                << QStringList{"days=mon,tue,wed,thu,fri", "off", "days=sat,sun"};
    QTest::newRow("renumbered after a deletion")
        << "[Alarms]\n1=08:00!b\n2=07:00!A\n" + properties << QStringList{"off", "days=sat,sun"};
    QTest::newRow("reordered by hand")
        << "[Alarms]\n1=07:00!A\n2=07:00!a\n3=08:00!b\n" + properties
        << QStringList{"days=sat,sun", "days=mon,tue,wed,thu,fri", "off"};
    // A changed message no longer matches its entry, so that alarm reads with no properties.
    QTest::newRow("a message edited by hand loses them")
        << "[Alarms]\n1=07:00!a changed\n2=08:00!b\n3=07:00!A\n" + properties
        << QStringList{"", "off", "days=sat,sun"};
    QTest::newRow("an entry quoting no alarm gives nothing")
        << "[Alarms]\n1=09:00!new\n" + properties << QStringList{""};
    // With the same value twice, the entries go to its occurrences in order: the first to the
    // first.
    QTest::newRow("the same value twice, in order")
        << QByteArray("[Alarms]\n1=07:00!a\n2=07:00!a\n[AlarmProperties]\n1=days=sat!07:00!a\n"
                      "2=days=sun!07:00!a\n")
        << QStringList{"days=sat", "days=sun"};
    // The unknown key and the invalid days text are dropped; "off" still applies.
    QTest::newRow("unknown parts are skipped")
        << QByteArray("[Alarms]\n1=07:00!a\n[AlarmProperties]\n1=colour=red;days=xyz;off!07:00!a\n")
        << QStringList{"off"};
}

void TestAlarm::propertiesFollowTheirAlarm()
{
    QFETCH(QByteArray, alarms);
    QFETCH(QStringList, expected);
    const QString path = writeFile(alarms);
    SettingsStore store(path);
    QStringList read;
    for (const Alarm &a : readAlarms(store))
        read.append(alarmPropertiesText(a));
    QCOMPARE(read, expected);
    // A save writes entries for exactly those alarms, and reads back the same.
    const QList<Alarm> before = readAlarms(store);
    // Writing the read list and reading it again gives the same list.
    QVERIFY(writeAlarms(store, before));
    QCOMPARE(readAlarms(SettingsStore(path)), before);
}

void TestAlarm::snoozeSurvivesARestart()
{
    const QString path = writeFile("[Alarms]\n1=23:55!睡觉\n");
    // Rung at 23:55:20 with the default snooze, so the next ring is 00:05 the next day.
    const QDateTime rang = on(12, 14, 23, 55, 20).toLocalTime();
    {
        SettingsStore store(path);
        // The lambda changes the list read from the store and returns true, and the test expects
        // the change to be written.
        QVERIFY(changeStoredAlarms(store, [&](QList<Alarm> &alarms) {
            alarms[0].snoozeUntil = snoozeUntil(rang, kDefaultSnoozeMinutes);
            return true;
        }));
    }
    // A new SettingsStore on the same file stands for the program starting again.
    const QList<Alarm> read = readAlarms(SettingsStore(path)); // the program started again
    QCOMPARE(read.size(), 1);
    QVERIFY(read.at(0).ringsInMinute(on(12, 15, 0, 5)));
    QVERIFY(!read.at(0).ringsInMinute(on(12, 15, 0, 4)));
}

void TestAlarm::propertiesMergeWithEditsOnDisk()
{
    const QString path = writeFile("[Alarms]\n1=07:00!a\n2=08:00!b\n");
    SettingsStore store(path);
    // Meanwhile a person adds an alarm with a property by hand, and deletes 07:00.
    writeFile("[Alarms]\n1=08:00!b\n2=09:00!hand\n[AlarmProperties]\n1=days=sun!09:00!hand\n");
    // The change applies to what is now on disk: 08:00 is switched off, the hand-added alarm keeps
    // its Sunday, and the deleted 07:00 stays gone.
    QVERIFY(changeStoredAlarms(store, [](QList<Alarm> &alarms) {
        for (Alarm &a : alarms)
            if (a.time == QLatin1String("08:00"))
                a.on = false;
        return true;
    }));
    QCOMPARE(readAlarmValues(SettingsStore(path)), (QStringList{"08:00!b", "09:00!hand"}));
    QStringList read;
    for (const Alarm &a : readAlarms(SettingsStore(path)))
        read.append(alarmPropertiesText(a));
    QCOMPARE(read, (QStringList{"off", "days=sun"}));
}

void TestAlarm::modifiedAlarmKeepsItsDays()
{
    const QString path = writeFile("[Alarms]\n1=07:00!a\n2=08:00!b\n3=09:00!c\n"
                                   "[AlarmProperties]\n1=days=mon-fri!07:00!a\n"
                                   "2=days=sat;snooze=2026-12-14T08:10:00+01:00!08:00!b\n");
    SettingsStore store(path);
    const QStringList listed = readAlarmValues(store);
    // The list changes row 2 in place, then deletes row 1.
    QVERIFY(writeAlarmValues(store, {"07:00!a", "08:30!b2", "09:00!c"}, listed));
    // Deleting row 1 takes its entry with it; 09:00!c never had one, so it reads empty.
    QVERIFY(writeAlarmValues(store, {"08:30!b2", "09:00!c"}, readAlarmValues(store)));
    QStringList read;
    for (const Alarm &a : readAlarms(SettingsStore(path)))
        read.append(alarmPropertiesText(a));
    QCOMPARE(read, (QStringList{"days=sat", ""})); // the snooze of the old time goes
}

void TestAlarm::saveKeepsWhatWasAddedOnDisk()
{
    const QString path = writeFile("[Alarms]\n1=07:00!a\n");
    SettingsStore store(path);
    writeFile("[Alarms]\n1=07:00!a\n2=08:00!hand\n[AlarmProperties]\n1=off!08:00!hand\n");
    // The store was opened before the hand edit; the save still keeps the hand-added 08:00 and its
    // "off" in the middle, and adds the new 09:00 at the end.
    QVERIFY(writeAlarmValues(store, {"07:00!a", "09:00!new"}));
    const QList<Alarm> read = readAlarms(SettingsStore(path));
    QCOMPARE(read.size(), 3);
    QCOMPARE(read.at(1).value(), QStringLiteral("08:00!hand"));
    QVERIFY(!read.at(1).on);
    QCOMPARE(read.at(2).value(), QStringLiteral("09:00!new"));
}

QTEST_GUILESS_MAIN(TestAlarm)
#include "tst_Alarm.moc"
