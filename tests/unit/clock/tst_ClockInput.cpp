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
    void minimiseIsUndone();
    void closeIsRefusedAndHandedOn();

private:
    std::unique_ptr<ContextFixture> m_ctx;
};

void TestClockInput::init()
{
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
    m_ctx->app().settings.canmove = canmove;
    ClockWindow clock(m_ctx->app());
    clock.show();
    QSignalSpy clicked(&clock, &ClockWindow::clicked);
    QSignalSpy menu(&clock, &ClockWindow::contextMenuRequested);
    QSignalSpy doubleClicked(&clock, &ClockWindow::doubleClicked);
    QTest::mouseClick(&clock, button, {}, QPoint(48, 70));
    QCOMPARE(clicked.size(), 1); // any click acknowledges the alarm
    QCOMPARE(menu.size(), menus);
    if (button == Qt::LeftButton) {
        QTest::mouseDClick(&clock, Qt::LeftButton, {}, QPoint(48, 70));
        QCOMPARE(doubleClicked.size(), 1);
    }
}

void TestClockInput::labelTakesClicksOverItsArea()
{
    m_ctx->app().settings.BkPic = m_ctx->path() + QLatin1String("/gone.bmp");
    ClockWindow clock(m_ctx->app());
    clock.loadBackgroundPicture();
    clock.show();
    QVERIFY(clock.label()->isVisible());
    QCOMPARE(clock.label()->geometry(), QRect(11, 16, 72, 24));
    QSignalSpy clicked(&clock, &ClockWindow::clicked);
    QSignalSpy menu(&clock, &ClockWindow::contextMenuRequested);
    QTest::mouseClick(clock.label(), Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseClick(clock.label(), Qt::RightButton, {}, QPoint(30, 10));
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(menu.size(), 0);
    QTest::mouseClick(&clock, Qt::LeftButton, {}, QPoint(48, 70)); // below the label
    QCOMPARE(clicked.size(), 1);
}

void TestClockInput::minimiseIsUndone()
{
    ClockWindow clock(m_ctx->app());
    clock.show();
    clock.setWindowState(Qt::WindowMinimized);
    QVERIFY(!(clock.windowState() & Qt::WindowMinimized));
}

void TestClockInput::closeIsRefusedAndHandedOn()
{
    ClockWindow clock(m_ctx->app());
    clock.show();
    QSignalSpy requested(&clock, &ClockWindow::closeRequested);
    QVERIFY(!clock.close());
    QVERIFY(clock.isVisible());
    QCOMPARE(requested.size(), 1);
}

QTEST_MAIN(TestClockInput)
#include "tst_ClockInput.moc"
