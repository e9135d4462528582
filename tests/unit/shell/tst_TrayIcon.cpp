#include "TempHome.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "shell/MenuHost.h"
#include "shell/PopupMenu.h"
#include "shell/TrayIcon.h"
#include "widgets/ProgramIcon.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

// The notification-area icon: its tip and picture, which mouse buttons it answers, the menu it
// opens and the alarm it acknowledges, and that a reload never leaves two icons.
class TestTrayIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tipAndPicture();
    void onlyTheRightButtonsReleaseCounts_data();
    void onlyTheRightButtonsReleaseCounts();
    void contextRequestOfOtherAreas();
    void menuThenAcknowledged_data();
    void menuThenAcknowledged();
    void menuDrawnByTheArea();
    void reloadKeepsOneIcon();
    void aboutWindowLoadsHiddenWithTheIcon();

private:
    std::unique_ptr<TempHome> m_home;
};

void TestTrayIcon::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestTrayIcon::cleanup()
{
    m_home.reset();
}

void TestTrayIcon::tipAndPicture()
{
    TrayIcon tray;
    QVERIFY(!tray.isAdded());
    tray.add();
    QVERIFY(tray.isAdded());
    QCOMPARE(tray.icon()->toolTip(), QStringLiteral("Korvel电脑闹钟"));
    const QImage expected = ProgramIcon::pixmap(16).toImage();
    QCOMPARE(tray.icon()->icon().availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(tray.icon()->icon().pixmap(16).toImage().convertToFormat(expected.format()), expected);
    tray.remove();
    QVERIFY(!tray.isAdded());
}

// The window Qt docks in the notification area receives the icon's mouse input; a widget of
// that name stands in for it here, as this platform has no notification area.
void TestTrayIcon::onlyTheRightButtonsReleaseCounts_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("reports");
    QTest::newRow("right button") << Qt::RightButton << true << 1;
    QTest::newRow("left button does nothing") << Qt::LeftButton << true << 0;
    QTest::newRow("middle button does nothing") << Qt::MiddleButton << true << 0;
    QTest::newRow("removed icon reports nothing") << Qt::RightButton << false << 0;
}

void TestTrayIcon::onlyTheRightButtonsReleaseCounts()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, added);
    QFETCH(int, reports);
    TrayIcon tray;
    tray.add();
    if (!added)
        tray.remove();
    QWidget docked;
    docked.setObjectName(QStringLiteral("QSystemTrayIconSys"));
    docked.resize(22, 22);
    docked.show();
    QSignalSpy released(&tray, &TrayIcon::rightButtonReleased);
    QTest::mouseMove(&docked, QPoint(5, 5));
    QTest::mousePress(&docked, button, {}, QPoint(10, 11));
    QCOMPARE(released.size(), 0); // not on the press
    QTest::mouseRelease(&docked, button, {}, QPoint(10, 11));
    QCOMPARE(released.size(), reports);
    if (reports)
        QCOMPARE(released.first().first().toPoint(), docked.mapToGlobal(QPoint(10, 11)));
}

// Notification areas that talk D-Bus send a context request rather than the buttons.
void TestTrayIcon::contextRequestOfOtherAreas()
{
    TrayIcon tray;
    tray.add();
    QSignalSpy released(&tray, &TrayIcon::rightButtonReleased);
    for (const auto reason :
         {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick})
        emit tray.icon()->activated(reason);
    QCOMPARE(released.size(), 0);
    emit tray.icon()->activated(QSystemTrayIcon::Context);
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.first().first().toPoint(), QCursor::pos());
}

void TestTrayIcon::menuThenAcknowledged_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("closed without a choice") << QString();
    QTest::newRow("after a command") << "canmovea";
    QTest::newRow("after a submenu's command") << "m_alarm";
}

void TestTrayIcon::menuThenAcknowledged()
{
    QFETCH(QString, chosen);
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    MenuHost *host = app.menuHost();
    QMenu *menu = host->menu().menu();
    const bool canmove = ctx.settings.canmove;

    emit host->trayIcon().rightButtonReleased(QPoint(300, 200));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(300, 200));
    QVERIFY(!ctx.alarms.AlarmAcknowledged); // not while the menu is open

    if (chosen.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    } else {
        QAction *item = host->menu().item(chosen);
        QMenu *owner = qobject_cast<QMenu *>(item->parent());
        if (owner != menu) {
            menu->setActiveAction(owner->menuAction());
            QTest::keyClick(menu, Qt::Key_Right);
            QTRY_VERIFY(owner->isVisible());
        }
        QTest::mouseClick(owner, Qt::LeftButton, {}, owner->actionGeometry(item).center());
    }
    QTRY_VERIFY(!menu->isVisible());
    QTRY_VERIFY(ctx.alarms.AlarmAcknowledged);
    QCOMPARE(ctx.settings.canmove, chosen == QLatin1String("canmovea") ? !canmove : canmove);

    // The clock's own menu leaves the acknowledgement to the clock's click.
    ctx.alarms.AlarmAcknowledged = false;
    host->popUpMenu(QPoint(10, 10));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTest::qWait(20);
    QVERIFY(!ctx.alarms.AlarmAcknowledged);
}

// An area that draws the menu itself is handed m_pop; its request to show the menu arrives as the
// menu's aboutToShow with no menu window showing, and its report of the closing as aboutToHide.
void TestTrayIcon::menuDrawnByTheArea()
{
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    MenuHost *host = app.menuHost();
    QMenu *menu = host->menu().menu();
    QCOMPARE(host->trayIcon().icon()->contextMenu(), menu);
    QSignalSpy shownByArea(&host->menu(), &PopupMenu::shownByArea);

    emit menu->aboutToShow();
    QCOMPARE(shownByArea.size(), 1);
    QVERIFY(!menu->isVisible());
    QVERIFY(ctx.alarms.AlarmAcknowledged); // areas that never report the closing
    ctx.alarms.AlarmAcknowledged = false;  // a new alarm minute while the menu is open
    emit menu->aboutToHide();
    QTRY_VERIFY(ctx.alarms.AlarmAcknowledged);

    // The clock's own menu is no area's, even after an area left its menu open.
    emit menu->aboutToShow();
    QCOMPARE(shownByArea.size(), 2);
    ctx.alarms.AlarmAcknowledged = false;
    host->popUpMenu(QPoint(10, 10));
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTest::qWait(20);
    QCOMPARE(shownByArea.size(), 2);
    QVERIFY(!ctx.alarms.AlarmAcknowledged);
    emit host->trayIcon().rightButtonReleased(QPoint(10, 10));
    QVERIFY(menu->isVisible());
    QCOMPARE(shownByArea.size(), 2);
    QTest::keyClick(menu, Qt::Key_Escape);
}

static int iconsShown()
{
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (const QSystemTrayIcon *icon : w->findChildren<QSystemTrayIcon *>())
            shown += icon->isVisible();
    return shown;
}

void TestTrayIcon::reloadKeepsOneIcon()
{
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    QCOMPARE(iconsShown(), 1);
    app.RefreshA();
    app.RefreshA();
    QCOMPARE(iconsShown(), 1);
    QVERIFY(app.menuHost()->trayIcon().isAdded());
    app.QueryUnload(); // the exit path removes it before the fade-out
    QCOMPARE(iconsShown(), 0);
}

// The icon is the About window's: adding it loads that window, hidden, unless it is loaded; the
// menu then shows the same window.
void TestTrayIcon::aboutWindowLoadsHiddenWithTheIcon()
{
    auto aboutWindows = [] {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmAbout"))
                found.append(w);
        return found;
    };
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    QVERIFY(aboutWindows().isEmpty());
    app.load();
    QCOMPARE(aboutWindows().size(), 1);
    QWidget *about = aboutWindows().first();
    QVERIFY(!about->isVisible());
    app.RefreshA();
    QCOMPARE(aboutWindows(), QList<QWidget *>{about});
    emit app.menuHost()->showAboutRequested();
    QVERIFY(about->isVisible());
    QCOMPARE(aboutWindows(), QList<QWidget *>{about});
}

QTEST_MAIN(TestTrayIcon)
#include "tst_TrayIcon.moc"
