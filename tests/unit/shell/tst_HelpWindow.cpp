#include "MessageRecorder.h"
#include "TempHome.h"
#include "WavFixture.h"
#include "shell/HelpText.h"
#include "shell/HelpWindow.h"

#include <QPointer>
#include <QStringEncoder>
#include <QTest>

// The help window and its text: the built-in one and what a help.txt turns into.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void builtInText();
    void fileText_data();
    void fileText();
    void unreadableFiles();
    void windowShowsTheFile();
    void windowReportsAMissingFile();
    void headerPicturesMinimiseAndClose();
};

void TestHelpWindow::builtInText()
{
    const QString text = helptext::builtIn();
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QCOMPARE(text.count(QLatin1String("\r\n")), 34);
    QCOMPARE(text.count(QLatin1Char('\n')), 34); // no line break inside a line
    QVERIFY(text.startsWith(
        QStringLiteral("欢迎使用Tolvane !\r\n\r\n运行平台：Win2k/xp 或更高版本\r\n")));
}

void TestHelpWindow::fileText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("lines A and B") << QByteArray("A\r\nB\r\n") << "\r\nA\r\nB";
    QTest::newRow("last line without its end") << QByteArray("A\r\nB") << "\r\nA\r\nB";
    QTest::newRow("one empty line") << QByteArray("\r\n") << "\r\n";
    QTest::newRow("no line at all") << QByteArray() << "";
    QTest::newRow("LF and CR ends") << QByteArray("A\nB\rC") << "\r\nA\r\nB\r\nC";
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF\xE5\xB8\xAE\xE5\x8A\xA9") << "\r\n帮助";
    QTest::newRow("GB18030") << QByteArray(QStringEncoder("GB18030").encode(
                                    QStringLiteral("帮助\r\n闹钟")))
                             << "\r\n帮助\r\n闹钟";
    QTest::newRow("markup stays text") << QByteArray("<b>x</b> &amp;") << "\r\n<b>x</b> &amp;";
}

void TestHelpWindow::fileText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(helptext::fromFileBytes(bytes), shown);

    TempHome home;
    const QString path = home.path() + QLatin1String("/help.txt");
    QVERIFY(writeFile(path, bytes));
    const helptext::FileText read = helptext::readFile(path);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.text, shown);
}

void TestHelpWindow::unreadableFiles()
{
    TempHome home;
    const helptext::FileText missing = helptext::readFile(home.path() + QLatin1String("/help.txt"));
    QCOMPARE(missing.text, QString());
    QVERIFY(missing.error.contains(QLatin1String("help.txt")));

    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("folder")));
    const helptext::FileText folder = helptext::readFile(home.path() + QLatin1String("/folder"));
    QCOMPARE(folder.text, QString());
    QVERIFY(!folder.error.isEmpty());
}

void TestHelpWindow::windowShowsTheFile()
{
    TempHome home;
    QVERIFY(writeFile(home.path() + QLatin1String("/help.txt"), "A\r\nB\r\n"));
    MessageRecorder messages;
    HelpWindow help(home.path());
    QCOMPARE(help.size(), QSize(685, 493));
    QCOMPARE(help.text(), QStringLiteral("\nA\nB")); // an empty first line, then A and B
    QVERIFY(messages.messages.isEmpty());
}

void TestHelpWindow::windowReportsAMissingFile()
{
    TempHome home;
    MessageRecorder messages;
    HelpWindow help(home.path());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].title, QStringLiteral("Tolvane"));
    QVERIFY(messages.messages[0].text.contains(QLatin1String("help.txt")));
    QCOMPARE(help.text(), helptext::builtIn().replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TestHelpWindow::headerPicturesMinimiseAndClose()
{
    TempHome home;
    MessageRecorder messages;
    QPointer<HelpWindow> help = new HelpWindow(home.path());
    help->show();
    QTest::mouseClick(help->findChild<QWidget *>(QStringLiteral("Picture1")), Qt::LeftButton);
    QVERIFY(help->windowState() & Qt::WindowMinimized);
    QTest::mouseClick(help->findChild<QWidget *>(QStringLiteral("isButton1")), Qt::LeftButton);
    QTRY_VERIFY(!help);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_HelpWindow.moc"
