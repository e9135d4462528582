/*
 * Tests CommandLine::parse on argument lists that start with the program's name, checking its
 * outcome (Run, Answer, Error or Alarms), exit status and text. Parsed alarm commands must give an
 * AlarmRequest equal to one built by req and must come back unchanged after a round trip through
 * AlarmCommand's bus method and arguments. AlarmCommand::applyToStore is run on a settings file
 * written byte by byte, at a fixed Monday 08:00, and its status, error, output and the stored
 * alarms are checked. A refusal leaves the file byte for byte as it was.
 */
#include "TempHome.h"
#include "app/CommandLine.h"
#include "core/AlarmSection.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The command line is read before anything else: what it answers, and what it leaves to Qt.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void alarmCommands_data();
    void alarmCommands();
    void alarmRequestsOnTheStore_data();
    void alarmRequestsOnTheStore();
};

using Action = AlarmRequest::Action;
// Lets AlarmRequest be a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(AlarmRequest)

namespace {

// Builds a request with empty strings for every field not given, matching what the parse leaves
// empty, so whole requests can be compared with ==.
AlarmRequest req(Action action, const QString &time = {}, const QString &days = {},
                 const QString &sound = {}, const QString &message = {})
{
    AlarmRequest request;
    request.action = action;
    request.time = time;
    request.days = days;
    request.sound = sound;
    request.message = message;
    return request;
}

} // namespace

void TestCommandLine::alarmCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<AlarmRequest>("request"); // what the command asks; time empty: refused
    QTest::addColumn<QString>("why");          // what the refusal says first

    QTest::newRow("add, the words joined")
        << QStringList{"--add-alarm", "7:05", "起床", "了"}
        << req(Action::Add, "7:05", "", "", "起床 了") << QString();
    QTest::newRow("add on weekdays with a sound")
        << QStringList{"--add-alarm", "07:05", "--days", "mon-fri", "--sound", "/s/a.wav", "x"}
        << req(Action::Add, "07:05", "mon-fri", "/s/a.wav", "x") << QString();
    // Options may come before the command and in --name=value form; a relative sound is made
    // absolute against the current directory at parse time.
    QTest::newRow("a relative sound is made absolute")
        << QStringList{"--sound", "a.wav", "--add-alarm=07:05", "--days=once", "x"}
        << req(Action::Add, "07:05", "once", QDir::current().absoluteFilePath("a.wav"), "x")
        << QString();
    // An empty argument still counts as a message, unlike no argument at all, which is refused.
    QTest::newRow("an empty message") << QStringList{"--add-alarm", "07:05", ""}
                                      << req(Action::Add, "07:05", "", "", "") << QString();
    QTest::newRow("list") << QStringList{"--list-alarms"} << req(Action::List) << QString();
    QTest::newRow("remove") << QStringList{"--remove-alarm", "23:59"}
                            << req(Action::Remove, "23:59") << QString();
    QTest::newRow("snooze") << QStringList{"--snooze"} << req(Action::Snooze) << QString();
    QTest::newRow("dismiss") << QStringList{"--dismiss"} << req(Action::Dismiss) << QString();

    const AlarmRequest refused = req(Action::List, "", "", "", "refused");
    QTest::newRow("no message") << QStringList{"--add-alarm", "07:05"} << refused
                                << "tolvane：--add-alarm";
    // Hours stop at 23, so 24:00 is refused with the time quoted.
    QTest::newRow("no such time") << QStringList{"--add-alarm", "24:00", "x"} << refused
                                  << "tolvane：时间“24:00”";
    QTest::newRow("no such days") << QStringList{"--add-alarm", "07:00", "--days", "weekdays", "x"}
                                  << refused << "tolvane：日子“weekdays”";
    // A date with month 13 is refused as days.
    QTest::newRow("no such date") << QStringList{"--add-alarm", "07:00", "--days", "2026-13-01",
                                                 "x"}
                                  << refused << "tolvane：日子";
    // A removal needs a time of the same form an addition takes; "7h" is refused.
    QTest::newRow("remove a time of another form")
        << QStringList{"--remove-alarm", "7h"} << refused << "tolvane：时间“7h”";
    QTest::newRow("two commands") << QStringList{"--list-alarms", "--dismiss"} << refused
                                  << "tolvane：一次只能";
    // --days belongs only to --add-alarm and is refused beside --list-alarms.
    QTest::newRow("--days alone") << QStringList{"--days", "mon", "--list-alarms"} << refused
                                  << "tolvane：--days";
    QTest::newRow("words after list")
        << QStringList{"--list-alarms", "x"} << refused << "tolvane：多余的参数“x”";
}

void TestCommandLine::alarmCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(AlarmRequest, request);
    QFETCH(QString, why);
    // The program's name goes first, as it does in the process arguments.
    const CommandLine command =
        CommandLine::parse(QStringList{QStringLiteral("tolvane")} + arguments);
    // A non-empty why marks a refused row: Error, exit status 2 and text beginning with why, and
    // nothing further is checked.
    if (!why.isEmpty()) {
        QCOMPARE(command.outcome(), CommandLine::Outcome::Error);
        QCOMPARE(command.exitStatus(), 2);
        QVERIFY2(command.text().startsWith(why), qPrintable(command.text()));
        return;
    }
    QCOMPARE(command.outcome(), CommandLine::Outcome::Alarms);
    QVERIFY(command.alarmRequest() == request);
    // The bus carries the request whole.
    const auto carried = AlarmCommand::fromBusCall(AlarmCommand::busMethod(request),
                                                   AlarmCommand::busArguments(request));
    QVERIFY(carried && *carried == request);
}

void TestCommandLine::alarmRequestsOnTheStore_data()
{
    QTest::addColumn<AlarmRequest>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("alarms"); // [Alarms] afterwards; the store starts with two
    QTest::addColumn<QString>("output");

    // The two alarms written into the file below: 07:00 on weekdays, and 09:00 daily, switched
    // off, with a sound.
    const QStringList before{"07:00!工作日", "09:00!b"};
    // Saturday and Sunday do not meet the weekday 07:00 alarm, so it is added, with "7:00" stored
    // as "07:00".
    QTest::newRow("weekend beside weekdays") << req(Action::Add, "7:00", "sat,sun", "", "周末") << 0
                                             << before + QStringList{"07:00!周末"} << QString();
    // Daily at 07:00 would ring on the weekdays the first alarm already covers, so it is refused
    // with status 1 and nothing written.
    QTest::newRow("daily where weekdays ring")
        << req(Action::Add, "07:00", "", "", "x") << 1 << before << QString();
    QTest::newRow("once, later today") << req(Action::Add, "10:00", "once", "", "x") << 0
                                       << before + QStringList{"10:00!x"} << QString();
    // At 08:00, 07:00 has passed today, so once means Tuesday, a weekday the first alarm covers,
    // and it is refused.
    QTest::newRow("once at 07:00: tomorrow, a weekday, taken")
        << req(Action::Add, "07:00", "once", "", "x") << 1 << before << QString();
    // 13 December is before the fixed Monday 14th, so the date is refused with status 2.
    QTest::newRow("a date gone") << req(Action::Add, "10:00", "2026-12-13", "", "x") << 2 << before
                                 << QString();
    QTest::newRow("a sound that is no file")
        << req(Action::Add, "10:00", "", "/nowhere/a.wav", "x") << 2 << before << QString();
    // "9:00" finds the 09:00 alarm even though it is switched off.
    QTest::newRow("remove") << req(Action::Remove, "9:00") << 0 << QStringList{"07:00!工作日"}
                            << QString();
    QTest::newRow("remove none") << req(Action::Remove, "10:00") << 1 << before << QString();
    // One tab-separated line per alarm: time, days, on or off, a column shown as "-" for both,
    // sound, message; the backslash in the sound is doubled and the message's line break written
    // as \n, so each alarm stays on one line.
    QTest::newRow("list") << req(Action::List) << 0 << before
                          << "07:00\tmon,tue,wed,thu,fri\ton\t-\t-\t工作日\n"
                             "09:00\tdaily\toff\t-\t/s/a\\\\b\t-\\n\n";
    // Snooze against the store alone has no ringing alert to act on and answers status 1.
    QTest::newRow("snooze with no clock") << req(Action::Snooze) << 1 << before << QString();
}

void TestCommandLine::alarmRequestsOnTheStore()
{
    QFETCH(AlarmRequest, request);
    QFETCH(int, status);
    QFETCH(QStringList, alarms);
    QFETCH(QString, output);
    TempHome home;
    const QString path = home.settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each [AlarmProperties] entry repeats its alarm's time and message after the properties; %2F
    // and %5C in the sound stand for "/" and a backslash.
    file.write("[Alarms]\n1=07:00!工作日\n2=09:00!b\n[AlarmProperties]\n"
               "1=days=mon-fri!07:00!工作日\n2=off;sound=%2Fs%2Fa%5Cb!09:00!b\n");
    file.close();
    // The file's bytes before the request, kept to prove below that a refusal wrote nothing.
    const QByteArray was = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    SettingsStore store(path);
    // This rewrite changes the file, but the List row succeeds, so the byte comparison below never
    // runs for it.
    if (request.action == Action::List) // a message with a line break in it
        QVERIFY(changeStoredAlarms(store, [](QList<Alarm> &a) {
            a[1].message = QStringLiteral("-\n");
            return true;
        }));
    // Monday 14 December 2026, 08:00.
    const QDateTime now(QDate(2026, 12, 14), QTime(8, 0));
    const AlarmReply reply = AlarmCommand::applyToStore(store, request, now);
    QCOMPARE(reply.status, status);
    // An error text comes exactly when the status is not 0.
    QCOMPARE(reply.error.isEmpty(), status == 0);
    QCOMPARE(reply.output, output);
    QStringList stored = readAlarmValues(SettingsStore(path));
    // Puts back the message changed for the List row so the stored values compare with the two
    // alarms written.
    if (request.action == Action::List)
        stored[1] = QStringLiteral("09:00!b");
    QCOMPARE(stored, alarms);
    if (status != 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), was); // refused: nothing written
    }
    // A once alarm is stored with the real date it will ring: 10:00 on the fixed Monday gives
    // days=2026-12-14.
    if (request.days == QLatin1String("once") && status == 0) // the next time 10:00 comes
        QCOMPARE(alarmPropertiesText(readAlarms(SettingsStore(path)).constLast()),
                 QStringLiteral("days=2026-12-14"));
}

void TestCommandLine::outcome_data()
{
    using Outcome = CommandLine::Outcome;
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<Outcome>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // the text starts with this

    const QString usage = CommandLine::usage();
    // Built from the version the build defines, followed by a line break.
    const QString version = QStringLiteral("tolvane " TOLVANE_EXPECTED_VERSION "\n");
    QTest::newRow("nothing runs the clock") << QStringList() << Outcome::Run << 0 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Outcome::Answer << 0 << usage;
    QTest::newRow("-h") << QStringList{"-h"} << Outcome::Answer << 0 << usage;
    QTest::newRow("--version") << QStringList{"--version"} << Outcome::Answer << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << Outcome::Answer << 0 << version;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Outcome::Error << 2
                                    << QStringLiteral("tolvane：未知选项“frobnicate”\n用法：");
    // The unknown option wins over --help, so the result is an error rather than the usage answer.
    QTest::newRow("unknown beside --help") << QStringList{"--help", "-x"} << Outcome::Error << 2
                                           << QStringLiteral("tolvane：未知选项“x”\n用法：");
    QTest::newRow("an argument the program does not take")
        << QStringList{"alarms.txt"} << Outcome::Error << 2
        << QStringLiteral("tolvane：多余的参数“alarms.txt”\n用法：");
    // -platform takes a value; with none after it the line is refused.
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << Outcome::Error << 2 << QStringLiteral("tolvane：");
    // Qt's options, with their values, are left for Qt, so the clock still runs.
    QTest::newRow("Qt's own options are left to Qt")
        << QStringList{"-platform", "offscreen", "-session", "1a2b_3c", "-reverse"} << Outcome::Run
        << 0 << QString();
    QTest::newRow("Qt's options with = and two dashes")
        << QStringList{"--style=Fusion", "-qwindowtitle", "x"} << Outcome::Run << 0 << QString();
}

void TestCommandLine::outcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Outcome, expected);
    QFETCH(int, status);
    QFETCH(QString, text);

    const CommandLine command =
        CommandLine::parse(QStringList{QStringLiteral("/usr/bin/tolvane")} + arguments);
    QCOMPARE(command.outcome(), expected);
    QCOMPARE(command.exitStatus(), status);
    QVERIFY2(command.text().startsWith(text), qPrintable(command.text()));
    // Every error ends with the whole usage text after its own message.
    if (expected == CommandLine::Outcome::Error)
        QVERIFY(command.text().endsWith(CommandLine::usage()));
    if (expected == CommandLine::Outcome::Run)
        QVERIFY(command.text().isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
