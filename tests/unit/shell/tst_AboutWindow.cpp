/*
 * Exercises the About window through child widgets found by object name: its fixed layout and
 * notices, the home-page link, and a hidden trigger that raises one message box once a word has
 * been typed and the picture clicked ten times. The two static helpers drive the trigger: type
 * sends keys through the OK button and clickPicture clicks the picture a given number of times.
 * trigger runs once per row of trigger_data. MessageRecorder records the boxes raised while it
 * lives, so the tests count them instead of showing them.
 */
#include "MessageRecorder.h"
#include "shell/AboutWindow.h"
#include "widgets/ProgramIcon.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The About window: its make-up, the link, and the hidden trigger.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void linkFollowsTheBuiltInAddress();
    void trigger_data();
    void trigger();
    void closingForgetsTheTrigger();

private:
    static void clickPicture(AboutWindow &about, int times);
    static void type(AboutWindow &about, const QString &text);
};

void TestAboutWindow::clickPicture(AboutWindow &about, int times)
{
    QWidget *image = about.findChild<QWidget *>(QStringLiteral("Image1"));
    // (10, 10) lies inside the 32 by 32 picture checked in layout, so each click lands on it.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
}

void TestAboutWindow::type(AboutWindow &about, const QString &text)
{
    // Keys go to whatever has the focus; the window hears them all.
    QTest::keyClicks(about.findChild<QWidget *>(QStringLiteral("isButton1")), text);
}

void TestAboutWindow::layout()
{
    AboutWindow about(QStringLiteral("https://example.org/?us"));
    QCOMPARE(about.size(), QSize(268, 150));
    QCOMPARE(about.windowTitle(), QStringLiteral("关于 Dialora"));
    QVERIFY(about.windowFlags() & Qt::Tool); // not in the taskbar
    auto *image = about.findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), QRect(14, 39, 32, 32));
    // Compared as images, so the check is on the pixels and not on which pixmap object is held.
    QCOMPARE(image->pixmap().toImage(), ProgramIcon::pixmap(32).toImage());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             AboutWindow::authorNotice());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("Label3"))->text(),
             AboutWindow::rightsNotice());
}

void TestAboutWindow::linkFollowsTheBuiltInAddress()
{
    AboutWindow with(QStringLiteral("https://example.org/?us"));
    auto *link = with.findChild<QLabel *>(QStringLiteral("Label2"));
    // The link's caption is the fixed text followed by the address given to the constructor.
    QCOMPARE(link->text(), QStringLiteral("网站支持 https://example.org/?us"));
    QSignalSpy opened(&with, &AboutWindow::homePageRequested);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(opened.size(), 1);

    // Braces, because parentheses around QString() would declare a function instead of a window.
    AboutWindow without{QString()};
    // With no address the link is disabled.
    QVERIFY(!without.findChild<QLabel *>(QStringLiteral("Label2"))->isEnabled());
}

void TestAboutWindow::trigger_data()
{
    // Each row types, clicks, types again and clicks again, then expects this many message boxes.
    QTest::addColumn<QString>("typedBefore");
    QTest::addColumn<int>("clicksBefore");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<int>("clicksAfter");
    QTest::addColumn<int>("boxes");
    QTest::newRow("word, then ten clicks") << "wobtrisk" << 10 << "" << 0 << 1;
    QTest::newRow("word among other keys") << "xxwobtriskyy" << 10 << "" << 0 << 1;
    QTest::newRow("nine clicks are not enough") << "wobtrisk" << 9 << "" << 0 << 0;
    // A word typed after the tenth click counts only on the click that follows it, as the next row
    // shows.
    QTest::newRow("ten clicks, then the word: the next click") << "" << 10 << "wobtrisk" << 1 << 1;
    QTest::newRow("ten clicks, then the word, no click") << "" << 10 << "wobtrisk" << 0 << 0;
    // The word is matched case by case, so a capital W never fires, even with twelve clicks.
    QTest::newRow("a capital letter never triggers") << "Wobtrisk" << 12 << "" << 0 << 0;
    // After the box, ten more clicks with no new typing raise no second one.
    QTest::newRow("fired once, then counts again") << "wobtrisk" << 10 << "" << 10 << 1;
}

void TestAboutWindow::trigger()
{
    QFETCH(QString, typedBefore);
    QFETCH(int, clicksBefore);
    QFETCH(QString, typedAfter);
    QFETCH(int, clicksAfter);
    QFETCH(int, boxes);
    MessageRecorder messages;
    AboutWindow about{QString()};
    // Shown so the keys and clicks reach it.
    about.show();
    type(about, typedBefore);
    clickPicture(about, clicksBefore);
    type(about, typedAfter);
    clickPicture(about, clicksAfter);
    QCOMPARE(messages.messages.size(), boxes);
    if (boxes > 0)
        QCOMPARE(messages.messages[0].title, QStringLiteral("嘿~"));
}

void TestAboutWindow::closingForgetsTheTrigger()
{
    MessageRecorder messages;
    // QPointer turns null when the window deletes itself, which QTRY_VERIFY waits for.
    QPointer<AboutWindow> about = new AboutWindow(QString());
    about->show();
    type(*about, QStringLiteral("wobtrisk"));
    // Nine clicks: one short of firing.
    clickPicture(*about, 9);
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("isButton1")), Qt::LeftButton);
    QTRY_VERIFY(!about); // OK unloads it

    // Nothing from the closed window carries over: after one click the new one has an empty key
    // buffer, a count of exactly one, and has raised no box.
    AboutWindow reopened{QString()};
    reopened.show();
    clickPicture(reopened, 1);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(reopened.keyBuffer(), QString());
    QCOMPARE(reopened.clickCount(), qint16(1));
}

QTEST_MAIN(TestAboutWindow)
#include "tst_AboutWindow.moc"
