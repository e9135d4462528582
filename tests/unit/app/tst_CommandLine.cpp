#include "app/CommandLine.h"

#include <QTest>

// The command line is read before anything else: what it answers, and what it leaves to Qt.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
};

void TestCommandLine::outcome_data()
{
    using Outcome = CommandLine::Outcome;
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<Outcome>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // the text starts with this

    const QString usage = CommandLine::usage();
    const QString version = QStringLiteral("tolvane " TOLVANE_EXPECTED_VERSION "\n");
    QTest::newRow("nothing runs the clock") << QStringList() << Outcome::Run << 0 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Outcome::Answer << 0 << usage;
    QTest::newRow("-h") << QStringList{"-h"} << Outcome::Answer << 0 << usage;
    QTest::newRow("--version") << QStringList{"--version"} << Outcome::Answer << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << Outcome::Answer << 0 << version;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Outcome::Error << 2
                                    << QStringLiteral("tolvane：未知选项“frobnicate”\n用法：");
    QTest::newRow("unknown beside --help") << QStringList{"--help", "-x"} << Outcome::Error << 2
                                           << QStringLiteral("tolvane：未知选项“x”\n用法：");
    QTest::newRow("an argument the program does not take")
        << QStringList{"alarms.txt"} << Outcome::Error << 2
        << QStringLiteral("tolvane：多余的参数“alarms.txt”\n用法：");
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << Outcome::Error << 2 << QStringLiteral("tolvane：");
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
    if (expected == CommandLine::Outcome::Error)
        QVERIFY(command.text().endsWith(CommandLine::usage()));
    if (expected == CommandLine::Outcome::Run)
        QVERIFY(command.text().isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
