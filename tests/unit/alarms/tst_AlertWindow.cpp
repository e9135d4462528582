#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "alarms/AlertWindow.h"
#include "alarms/HealthWindow.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The alert window: its make-up, the looping sound, and closing it.
class TestAlertWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void eachOpeningIsCentred();
    void soundLoopsUntilClosed();
    void unseenTheMixerRepeatsTheSound_data();
    void unseenTheMixerRepeatsTheSound();
    void silentAlerts_data();
    void silentAlerts();
    void closingAcknowledges_data();
    void closingAcknowledges();
    void snoozeButtonOnAlarmAlertsOnly_data();
    void snoozeButtonOnAlarmAlertsOnly();
    void messageIsPlainText();
    void megabyteMessageShowsItsStart();
    void scheduledAlarmShowsOneWindowWithCaption();
    void alarmMissedInSleep_data();
    void alarmMissedInSleep();
    void announcedToScreenReaders_data();
    void announcedToScreenReaders();

private:
    void click(QWidget *w);

    std::unique_ptr<ContextFixture> m_ctx;
    std::unique_ptr<ClockWindow> m_clock;
    QString m_wav;
};

void TestAlertWindow::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_ctx->load();
    m_wav = m_ctx->path() + QLatin1String("/sounds/short.wav");
    QVERIFY(writeFile(m_wav, wavBytes(300)));
    m_ctx->app().settings.SoundFile = m_wav;
    m_clock = std::make_unique<ClockWindow>(m_ctx->app());
}

void TestAlertWindow::cleanup()
{
    m_clock.reset();
    m_ctx.reset();
}

// The columns from the leftmost to the rightmost dark pixel of a picture of text.
static int inkWidth(const QImage &image)
{
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

void TestAlertWindow::click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void TestAlertWindow::layout()
{
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    QCOMPARE(alert.size(), QSize(238, 139));
    QCOMPARE(alert.windowTitle(), QStringLiteral("提示"));
    QVERIFY(alert.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(alert.windowFlags() & Qt::FramelessWindowHint);
    // A dialog, which the window manager keeps in its Alt+Tab cycle; out of the taskbar all the
    // same (a state the window manager is asked for once the window shows).
    QCOMPARE(alert.windowType(), Qt::Dialog);
    // The keyboard starts on the button, not on the message.
    QCOMPARE(alert.focusWidget(), static_cast<QWidget *>(alert.okButton()));
    QCOMPARE(alert.okButton()->Caption(), QStringLiteral("确定"));
    QCOMPARE(alert.okButton()->Style(), 8);
    QCOMPARE(alert.okButton()->geometry(), QRect(82, 112, 71, 23));
    QCOMPARE(alert.image()->geometry(), QRect(10, 37, 32, 32));
    QCOMPARE(alert.closePicture()->geometry(), QRect(211, 4, 16, 16));
    auto *text = alert.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text && text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->geometry(), QRect(49, 40, 177, 60));
}

void TestAlertWindow::eachOpeningIsCentred()
{
    // The alarm's one window comes back to the middle of the screen at every opening, wherever
    // its header was dragged before, with the frame covering it.
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    const QPoint centred = alert.pos();
    QCOMPARE(alert.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    QCOMPARE(alert.title()->geometry(), alert.rect());
    alert.move(centred + QPoint(40, -30));
    alert.close();
    alert.showAlert();
    QCOMPARE(alert.pos(), centred);
}

void TestAlertWindow::soundLoopsUntilClosed()
{
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    alert.Play();
    QVERIFY(alert.loopTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(m_ctx->app().sound.position() > 0, 2000);
    // The 300 ms sound ends, its position stands still, and the loop starts it again.
    QTRY_VERIFY_WITH_TIMEOUT(m_ctx->app().sound.position() >= 250, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_ctx->app().sound.position() < 200, 3000);
    alert.Play(); // a second call in the same opening changes nothing
    alert.close();
    QVERIFY(!alert.loopTimer()->isActive());
    QVERIFY(!m_ctx->app().sound.isPlaying());
}

void TestAlertWindow::unseenTheMixerRepeatsTheSound_data()
{
    QTest::addColumn<bool>("hiddenBeforePlay");
    QTest::newRow("rings under the screen saver") << true;
    QTest::newRow("the screen saver comes while it rings") << false;
}

// Nobody sees the screen: the loop's tick rests and the mixer repeats the sound itself; when the
// screen returns, the tick loops it as before.
void TestAlertWindow::unseenTheMixerRepeatsTheSound()
{
    QFETCH(bool, hiddenBeforePlay);
    SoundChannel &sound = m_ctx->app().sound;
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    if (hiddenBeforePlay)
        alert.setScreenHidden(true);
    alert.Play();
    QVERIFY(sound.isPlaying());
    alert.setScreenHidden(true);
    QVERIFY(!alert.loopTimer()->isActive());
    QVERIFY(sound.isRepeating());
    // The 300 ms sound passes its end and goes on from its beginning, with no tick to start it.
    QTRY_VERIFY_WITH_TIMEOUT(sound.position() >= 250, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(sound.position() < 200, 3000);
    QVERIFY(sound.isPlaying());
    QVERIFY(!alert.loopTimer()->isActive());

    alert.setScreenHidden(false);
    QVERIFY(alert.loopTimer()->isActive());
    QVERIFY(!sound.isRepeating());
    QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), 3000); // its last repetition ends...
    QTRY_VERIFY_WITH_TIMEOUT(sound.isPlaying(), 3000);  // ...and the tick starts it again

    alert.setScreenHidden(true);
    alert.close();
    QVERIFY(!sound.isPlaying());
    QVERIFY(!sound.isRepeating());
    QVERIFY(!alert.loopTimer()->isActive());
}

void TestAlertWindow::silentAlerts_data()
{
    QTest::addColumn<bool>("playSound");
    QTest::addColumn<QString>("soundFile");
    QTest::newRow("sound off") << false << QString();
    QTest::newRow("missing file") << true << QStringLiteral("/nonexistent/x.wav");
    QTest::newRow("corrupt file") << true << QStringLiteral("corrupt");
}

void TestAlertWindow::silentAlerts()
{
    QFETCH(bool, playSound);
    QFETCH(QString, soundFile);
    m_ctx->app().settings.PlaySound = playSound;
    if (soundFile == QLatin1String("corrupt")) {
        soundFile = m_ctx->path() + QLatin1String("/corrupt.wav");
        QVERIFY(writeFile(soundFile, QByteArray(2048, '\x33')));
    }
    if (!soundFile.isEmpty())
        m_ctx->app().settings.SoundFile = soundFile;
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    alert.Play();
    QVERIFY(alert.Played);
    // Without sound nothing runs; with a file that cannot play, the loop's ticks (a position that
    // stands still asks for the sound again) find nothing to play.
    QCOMPARE(alert.loopTimer()->isActive(), playSound);
    if (playSound) {
        alert.Timer1_Timer();
        alert.Timer1_Timer();
    }
    QVERIFY(!m_ctx->app().sound.isPlaying());
    QCOMPARE(m_ctx->app().sound.position(), qint64(0));
    QVERIFY(alert.isVisible());
    if (!playSound) {
        // Turning the sound on later in the same opening starts nothing.
        m_ctx->app().settings.PlaySound = true;
        alert.Play();
        QVERIFY(!alert.loopTimer()->isActive());
    }
}

void TestAlertWindow::closingAcknowledges_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("OK button") << "isButton1";
    QTest::newRow("picture") << "Image1";
    QTest::newRow("close symbol") << "Picture1";
}

void TestAlertWindow::closingAcknowledges()
{
    QFETCH(QString, control);
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    alert.Play();
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    m_ctx->app().alarms.AlarmAcknowledged = false;
    click(alert.findChild<QWidget *>(control));
    QTRY_VERIFY(!alert.isVisible());
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    QVERIFY(!alert.Played);
    QVERIFY(!alert.loopTimer()->isActive());
}

void TestAlertWindow::snoozeButtonOnAlarmAlertsOnly_data()
{
    QTest::addColumn<bool>("health");
    QTest::newRow("alarm") << false;
    QTest::newRow("health alert") << true;
}

// The alarm's window gets "稍后提醒" right of OK; the health alerts, of the same design, do not.
// Everything else keeps its place, and the keyboard still starts on OK.
void TestAlertWindow::snoozeButtonOnAlarmAlertsOnly()
{
    QFETCH(bool, health);
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 5)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    app.load();
    AlertWindow *alert = nullptr;
    if (health) {
        app.healthWindow().Alert(QStringLiteral("该休息了~"), QStringLiteral("休息"));
        alert = app.healthWindow().openAlerts().value(0);
    } else {
        app.clock().Timer1_Timer();
        alert = app.alarmAlert();
    }
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->size(), QSize(238, 139));
    QCOMPARE(alert->okButton()->geometry(), QRect(82, 112, 71, 23));
    QCOMPARE(alert->image()->geometry(), QRect(10, 37, 32, 32));
    QCOMPARE(alert->findChild<QWidget *>(QStringLiteral("Text1"))->geometry(),
             QRect(49, 40, 177, 60));
    QCOMPARE(alert->focusWidget(), static_cast<QWidget *>(alert->okButton()));

    auto *snooze = alert->findChild<isButton *>(QStringLiteral("isButton2"));
    QCOMPARE(alert->snoozeButton(), snooze);
    if (health) {
        QVERIFY(!snooze);
        return;
    }
    QVERIFY(snooze && snooze->isVisible());
    QCOMPARE(snooze->Caption(), QStringLiteral("稍后提醒"));
    QCOMPARE(snooze->Style(), 8);
    QCOMPARE(snooze->font(), alert->okButton()->font());
    QCOMPARE(snooze->geometry(), QRect(160, 112, 71, 23));
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(snooze);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("稍后提醒"));
    // Tab goes from OK to it, Shift+Tab back.
    QTest::keyClick(alert->okButton(), Qt::Key_Tab);
    QCOMPARE(alert->focusWidget(), static_cast<QWidget *>(snooze));
    QTest::keyClick(snooze, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(alert->focusWidget(), static_cast<QWidget *>(alert->okButton()));
}

// Markup in a message is shown as the characters typed: a screen reader reads it back whole,
// and the tags take their own room on the screen.
void TestAlertWindow::messageIsPlainText()
{
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    auto *text = alert.findChild<QWidget *>(QStringLiteral("Text1"));
    QVERIFY(text);

    const QString markup = QStringLiteral("<b>粗体</b> &amp;");
    alert.setMessage(markup);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(text);
    QVERIFY(reader && reader->textInterface());
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), markup);
    const int markupInk = inkWidth(text->grab().toImage());

    alert.setMessage(QStringLiteral("粗体"));
    const int plainInk = inkWidth(text->grab().toImage());
    QVERIFY2(plainInk > 0 && markupInk > 3 * plainInk,
             qPrintable(QStringLiteral("%1 vs %2").arg(markupInk).arg(plainInk)));
}

void TestAlertWindow::megabyteMessageShowsItsStart()
{
    // A megabyte of text with characters outside the basic plane, three code units off so that
    // the cut at 1000 falls inside a pair.
    QString message = QStringLiteral("abc");
    while (message.size() < (1 << 20))
        message += QStringLiteral("😀闹钟");
    AlertWindow alert(m_ctx->app(), *m_clock);
    alert.showAlert();
    alert.setMessage(message);
    QVERIFY(QTest::qWaitForWindowExposed(&alert));
    const QString shown = alert.message();
    QVERIFY2(shown.size() >= 200 && shown.size() <= 1000,
             qPrintable(QString::number(shown.size())));
    QVERIFY(message.startsWith(shown));
    QVERIFY(!shown.back().isHighSurrogate());
}

void TestAlertWindow::scheduledAlarmShowsOneWindowWithCaption()
{
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 4, 59)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    app.load();
    app.clock().Timer1_Timer();
    QVERIFY(!app.alarmAlert());
    time.setTime(QTime(7, 5, 0));
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->title()->Caption(), QStringLiteral("07:05的闹钟"));
    QCOMPARE(alert->message(), QStringLiteral("起床"));

    // A click on the clock acknowledges but leaves the alert open and sounding.
    QTest::mouseClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    QVERIFY(m_ctx->app().alarms.AlarmAcknowledged);
    QVERIFY(alert->isVisible());
    QTRY_VERIFY(alert->loopTimer()->isActive()); // the sound starts once the window shows

    alert->close();
    time.setTime(QTime(7, 5, 30));
    app.clock().Timer1_Timer();
    QVERIFY(!alert->isVisible());
    QCOMPARE(app.alarmAlert(), alert); // one window, reused
}

void TestAlertWindow::alarmMissedInSleep_data()
{
    QTest::addColumn<QTime>("woken");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("sounds");
    QTest::newRow("2 minutes late") << QTime(7, 7) << "07:05的闹钟" << true;
    QTest::newRow("25 minutes late") << QTime(7, 30) << "07:05的闹钟(已错过)" << false;
}

void TestAlertWindow::alarmMissedInSleep()
{
    QFETCH(QTime, woken);
    QFETCH(QString, caption);
    QFETCH(bool, sounds);
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 3)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    m_ctx->store().write(QStringLiteral("Settings"), QStringLiteral("SoundFile"), m_wav);
    Application app(m_ctx->app());
    app.load();
    time.setTime(woken); // the machine slept through 07:05
    app.clock().Timer1_Timer();
    AlertWindow *alert = app.alarmAlert();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->title()->Caption(), caption);
    QCOMPARE(alert->message(), QStringLiteral("起床"));
    QCoreApplication::processEvents(); // the sound starts once the window shows
    QCOMPARE(alert->loopTimer()->isActive(), sounds);
    QCOMPARE(m_ctx->app().sound.isPlaying(), sounds);
}

void TestAlertWindow::announcedToScreenReaders_data()
{
    QTest::addColumn<bool>("health");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::newRow("alarm") << false << "07:05的闹钟"
                           << "起床";
    QTest::newRow("health alert") << true << "该休息了~"
                                  << "现在是23点了,您该休息了";
}

// The window reads as an alert named by its caption and described by its message, not by the
// window's title, which no title bar shows: a screen reader that hears it show says both. (That
// it is heard is shown on the accessibility bus by an end-to-end test.)
void TestAlertWindow::announcedToScreenReaders()
{
    QFETCH(bool, health);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    FakeTimeSource time(QDateTime(QDate(2026, 3, 2), QTime(7, 5)));
    m_ctx->store().write(QStringLiteral("Alarms"), QStringLiteral("1"),
                         QStringLiteral("07:05!起床"));
    Application app(m_ctx->app());
    app.load();
    AlertWindow *alert = nullptr;
    if (health) {
        app.healthWindow().Alert(caption, message);
        alert = app.healthWindow().openAlerts().value(0);
    } else {
        app.clock().Timer1_Timer();
        alert = app.alarmAlert();
    }
    QVERIFY(alert && alert->isVisible());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(alert);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::AlertMessage);
    QCOMPARE(window->text(QAccessible::Name), caption);
    QCOMPARE(window->text(QAccessible::Description), message);

    // Shown again with another alarm, it reads the new one.
    alert->setCaption(QStringLiteral("08:00的闹钟"));
    alert->setMessage(QStringLiteral("出门"));
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("08:00的闹钟"));
    QCOMPARE(window->text(QAccessible::Description), QStringLiteral("出门"));
}

QTEST_MAIN(TestAlertWindow)
#include "tst_AlertWindow.moc"
