/*
 * Checks how ClockWindow answers input: a click of any button emits clicked, a right click or the
 * menu keys also emit contextMenuRequested, and a left double click emits doubleClicked. It also
 * checks that the label swallows clicks over its own area, that minimising is undone and that
 * close is refused and passed on as closeRequested. init builds and loads a new ContextFixture for
 * every test function and data row, and cleanup drops it, so settings a test changes, such as
 * canmove or BkPic, never reach the next one.
 */
#include "ContextFixture.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"

#include <QSignalSpy>
#include <QTest>

// The clock window's answers to the mouse and to a request to minimise it.
class TestClockInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttons_data();
    void buttons();
    void labelTakesClicksOverItsArea();
    void menuKeys_data();
    void menuKeys();
    void minimiseIsUndone();
    void closeIsRefusedAndHandedOn();

private:
    std::unique_ptr<ContextFixture> m_ctx;
};

void TestClockInput::init()
{
    // Each data row gets its own fixture, so the canmove value one row of buttons sets is gone
    // before the next row runs.
    m_ctx = std::make_unique<ContextFixture>();
    m_ctx->load();
}

void TestClockInput::cleanup()
{
    m_ctx.reset();
}

void TestClockInput::buttons_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("canmove");
    QTest::addColumn<int>("menus");
    QTest::newRow("left click") << Qt::LeftButton << true << 0;
    QTest::newRow("left click, dragging off") << Qt::LeftButton << false << 0;
    QTest::newRow("right release opens the menu") << Qt::RightButton << true << 1;
    QTest::newRow("right release, dragging off") << Qt::RightButton << false << 1;
    QTest::newRow("middle release opens nothing") << Qt::MiddleButton << true << 0;
}

void TestClockInput::buttons()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, canmove);
    QFETCH(int, menus);
    // The setting is changed before the window is built from app(); the rows expect the same
    // signal counts whether dragging is on or off.
    m_ctx->app().settings.canmove = canmove;
    ClockWindow clock(m_ctx->app());
    clock.show();
    QSignalSpy clicked(&clock, &ClockWindow::clicked);
    QSignalSpy menu(&clock, &ClockWindow::contextMenuRequested);
    QSignalSpy doubleClicked(&clock, &ClockWindow::doubleClicked);
    // Every button emits clicked exactly once, but only the right button gives a menu: the middle
    // row expects 0 menus and the right rows expect 1.
    QTest::mouseClick(&clock, button, {}, QPoint(48, 70));
    QCOMPARE(clicked.size(), 1); // any click acknowledges the alarm
    QCOMPARE(menu.size(), menus);
    if (button == Qt::LeftButton) {
        // Only the left rows try a double click, and the spy must count exactly one doubleClicked.
        QTest::mouseDClick(&clock, Qt::LeftButton, {}, QPoint(48, 70));
        QCOMPARE(doubleClicked.size(), 1);
    }
}

void TestClockInput::menuKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << true;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ctrl+menu key")
        << int(Qt::Key_Menu) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

// The keyboard opens the pop-up menu at the clock, as a right-click does.
void TestClockInput::menuKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    ClockWindow clock(m_ctx->app());
    // The window is placed away from the screen's corner, so the point the menu signal carries can
    // be checked against the window's real geometry.
    clock.move(300, 200);
    clock.show();
    QSignalSpy clicked(&clock, &ClockWindow::clicked);
    QSignalSpy menu(&clock, &ClockWindow::contextMenuRequested);
    // The column holds the key as an int, so it is cast back to Qt::Key here.
    QTest::keyClick(&clock, Qt::Key(key), modifiers);
    QCOMPARE(menu.size(), opens ? 1 : 0);
    // A key that opens the menu also counts as a click, as a right click does; F10 alone and Ctrl
    // with the menu key emit neither signal.
    QCOMPARE(clicked.size(), opens ? 1 : 0);
    if (opens)
        QVERIFY(clock.geometry().contains(menu.front().front().toPoint()));
}

void TestClockInput::labelTakesClicksOverItsArea()
{
    // With BkPic naming gone.bmp in the fixture's directory, the test expects
    // loadBackgroundPicture to leave the label visible at 11,16, 72 by 24 pixels.
    m_ctx->app().settings.BkPic = m_ctx->path() + QLatin1String("/gone.bmp");
    ClockWindow clock(m_ctx->app());
    clock.loadBackgroundPicture();
    clock.show();
    QVERIFY(clock.label()->isVisible());
    QCOMPARE(clock.label()->geometry(), QRect(11, 16, 72, 24));
    QSignalSpy clicked(&clock, &ClockWindow::clicked);
    QSignalSpy menu(&clock, &ClockWindow::contextMenuRequested);
    // The point is in the label's own coordinates; neither a left nor a right click there may
    // reach the window's signals.
    QTest::mouseClick(clock.label(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseClick(clock.label(), Qt::RightButton, {}, QPoint(30, 10));
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(menu.size(), 0);
    // In window coordinates y=70 lies below the label, which spans y 16 to 39, so this click
    // reaches the window and emits clicked.
    QTest::mouseClick(&clock, Qt::LeftButton, {}, QPoint(48, 70)); // below the label
    QCOMPARE(clicked.size(), 1);
}

void TestClockInput::minimiseIsUndone()
{
    ClockWindow clock(m_ctx->app());
    clock.show();
    // The state is read back at once, with no event loop run in between, and the minimised flag
    // must already be cleared.
    clock.setWindowState(Qt::WindowMinimized);
    QVERIFY(!(clock.windowState() & Qt::WindowMinimized));
}

void TestClockInput::closeIsRefusedAndHandedOn()
{
    ClockWindow clock(m_ctx->app());
    clock.show();
    QSignalSpy requested(&clock, &ClockWindow::closeRequested);
    // close() returns false and the window stays shown, while closeRequested is emitted exactly
    // once.
    QVERIFY(!clock.close());
    QVERIFY(clock.isVisible());
    QCOMPARE(requested.size(), 1);
}

QTEST_MAIN(TestClockInput)
#include "tst_ClockInput.moc"
