#include "HostileFiles.h"
#include "MessageRecorder.h"
#include "TempHome.h"
#include "WavFixture.h"
#include "shell/HelpText.h"
#include "shell/HelpWindow.h"

#include <QPointer>
#include <QStringEncoder>
#include <QTest>
#include <QTranslator>

#include <sys/resource.h>

// The help window and its text: the built-in one and what a help.txt turns into.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void builtInText();
    void fileText_data();
    void fileText();
    void unreadableFiles_data();
    void unreadableFiles();
    void longFileIsCut_data();
    void longFileIsCut();
    void hugeFileCostsOnlyItsStart();
    void windowShowsTheFile();
    void windowReportsAMissingFile();
    void translationChoosesItsHelp();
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

void TestHelpWindow::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "none";
    // None of these may hold the window or the clock (a hang fails by the test's timeout).
    for (const QString &kind : nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// What cannot be read is said in a message, and the window shows the built-in text.
void TestHelpWindow::unreadableFiles()
{
    QFETCH(QString, kind);
    TempHome home;
    const QString path = home.path() + QLatin1String("/help.txt");
    makeHostileFile(kind, path);
    if (QTest::currentTestFailed())
        return;
    const helptext::FileText read = helptext::readFile(path);
    QCOMPARE(read.text, QString());
    QVERIFY2(read.error.contains(QLatin1String("help.txt")), qPrintable(read.error));

    MessageRecorder messages;
    HelpWindow help(home.path());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].text, read.error);
    QCOMPARE(help.text(), helptext::builtIn().replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TestHelpWindow::longFileIsCut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("lineByLine"); // each line shown is a whole line of the file

    QByteArray lines;
    for (int i = 0; lines.size() < 3 * helptext::kMaxFileBytes; ++i)
        lines += QStringLiteral("第%1行：闹钟和健康提醒\r\n").arg(i).toUtf8();
    QTest::newRow("3 MB of lines") << lines << true << true;
    QTest::newRow("GB18030 lines")
        << QByteArray(QStringEncoder("GB18030").encode(QString::fromUtf8(lines))) << true << true;
    // 1 MiB is not a whole number of three-byte characters: the cut character is dropped, and
    // the text stays UTF-8.
    QTest::newRow("one long line")
        << QStringLiteral("帮助").repeated(helptext::kMaxFileBytes / 4).toUtf8() << true << false;
    // Every break would fall between the two halves of a character; none may.
    QTest::newRow("a long line of surrogate pairs")
        << (QStringLiteral("a") + QStringLiteral("\U0001F570").repeated(helptext::kMaxLineChars))
               .toUtf8()
        << false << false;
    QByteArray exact = lines.left(helptext::kMaxFileBytes);
    exact.chop(1);
    exact += '\n';
    QTest::newRow("exactly the limit is whole") << exact << false << true;
}

void TestHelpWindow::longFileIsCut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(bool, lineByLine);
    TempHome home;
    const QString path = home.path() + QLatin1String("/help.txt");
    QVERIFY(writeFile(path, bytes));
    const helptext::FileText read = helptext::readFile(path);
    QCOMPARE(read.error, QString());

    const QString notice = QLatin1String("\r\n") + helptext::cutNotice();
    QCOMPARE(read.text.endsWith(notice), cut);
    const QString shown = cut ? read.text.chopped(notice.size()) : read.text;
    const QString whole = helptext::fromFileBytes(bytes);
    const QLatin1String lineEnd("\r\n");
    if (lineByLine) {
        QVERIFY(whole.startsWith(shown));
        QCOMPARE(whole.size() == shown.size() || whole.at(shown.size()) == u'\r', true);
    } else {
        QVERIFY(QString(whole).remove(lineEnd).startsWith(QString(shown).remove(lineEnd)));
    }
    if (!cut)
        QCOMPARE(QString(shown).remove(lineEnd), QString(whole).remove(lineEnd));
    const QStringList shownLines = shown.split(lineEnd);
    for (const QString &line : shownLines) {
        QVERIFY(line.size() <= helptext::kMaxLineChars);
        QVERIFY(line.isEmpty() || !line.back().isHighSurrogate());
    }
    // A cut text keeps nearly all the limit allows.
    if (cut)
        QVERIFY2(shown.size() > helptext::kMaxFileBytes / 4,
                 qPrintable(QString::number(shown.size())));
}

// A help.txt of 120 MB (a sparse one, so the test writes nothing) is read no further than its
// start: the window opens with the cut text, and memory grows by far less than the file.
void TestHelpWindow::hugeFileCostsOnlyItsStart()
{
    TempHome home;
    QVERIFY(makeSparseFile(home.path() + QLatin1String("/help.txt"), 120 * 1024 * 1024));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakKb = usage.ru_maxrss;
    MessageRecorder messages;
    HelpWindow help(home.path());
    help.show(); // laid out and drawn: a megabyte of NUL bytes in one line took a minute here
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(help.text().endsWith(QLatin1Char('\n') + helptext::cutNotice()));
    getrusage(RUSAGE_SELF, &usage);
    QVERIFY2(usage.ru_maxrss - peakKb < 60 * 1024,
             qPrintable(QStringLiteral("%1 kB more").arg(usage.ru_maxrss - peakKb)));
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

namespace {
// A translation that names a help file of its own and words the built-in help's first line.
class HelpTranslation : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "helptext") != 0)
            return QString();
        if (qstrcmp(source, "help.txt") == 0)
            return QStringLiteral("help.xx.txt");
        if (qstrcmp(source, "欢迎使用Tolvane !") == 0)
            return QStringLiteral("Welcome");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

void TestHelpWindow::translationChoosesItsHelp()
{
    TempHome home;
    QVERIFY(writeFile(home.path() + QLatin1String("/help.txt"), "帮助\r\n"));
    QVERIFY(writeFile(home.path() + QLatin1String("/help.xx.txt"), "Help\r\n"));
    MessageRecorder messages;
    QCOMPARE(HelpWindow(home.path()).text(), QStringLiteral("\n帮助"));

    HelpTranslation translation;
    QVERIFY(QCoreApplication::installTranslator(&translation));
    const QString shown = HelpWindow(home.path()).text();
    const QString builtIn = helptext::builtIn();
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(shown, QStringLiteral("\nHelp"));
    // Untranslated lines stay as they are, and the empty ones empty.
    QVERIFY(builtIn.startsWith(QStringLiteral("Welcome\r\n\r\n运行平台：Win2k/xp 或更高版本\r\n")));
    QCOMPARE(builtIn.count(QLatin1String("\r\n")), 34);
    QVERIFY(messages.messages.isEmpty());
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
