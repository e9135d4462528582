#include "TempHome.h"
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
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<AppContext> m_app;
};

void TestClockInput::init()
{
    m_home = std::make_unique<TempHome>();
    m_store = std::make_unique<SettingsStore>(m_home->settingsFile());
    m_app = std::make_unique<AppContext>(*m_store, m_home->path());
    LoadSettings(*m_app);
}

void TestClockInput::cleanup()
{
    m_app.reset();
    m_store.reset();
    m_home.reset();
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
    m_app->settings.canmove = canmove;
    ClockWindow clock(*m_app);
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
    m_app->settings.BkPic = m_home->path() + QLatin1String("/gone.bmp");
    ClockWindow clock(*m_app);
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
    ClockWindow clock(*m_app);
    clock.show();
    clock.setWindowState(Qt::WindowMinimized);
    QVERIFY(!(clock.windowState() & Qt::WindowMinimized));
}

void TestClockInput::closeIsRefusedAndHandedOn()
{
    ClockWindow clock(*m_app);
    clock.show();
    QSignalSpy requested(&clock, &ClockWindow::closeRequested);
    QVERIFY(!clock.close());
    QVERIFY(clock.isVisible());
    QCOMPARE(requested.size(), 1);
}

QTEST_MAIN(TestClockInput)
#include "tst_ClockInput.moc"
