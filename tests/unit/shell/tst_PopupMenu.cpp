/*
 * Tests the clock's pop-up menu at three levels: a bare PopupMenu, a Host that loads settings into
 * a ClockWindow and MenuHost, and a full Application. Each test function gets a fresh TempHome
 * from init(), which cleanup() removes, so settings files, picture folders and autorun entries
 * never leak between rows. The menu tree is checked as text outlines, once read from the QMenu and
 * once through the accessibility interfaces. Toggles are triggered and both the in-memory settings
 * and the bytes on disk are compared. Commands are watched with signal spies, and the drawing is
 * checked by sampling pixels of a grabbed menu.
 */
#include "FakeTimeSource.h"
#include "TempHome.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "platform/AutoRunEntry.h"
#include "platform/WebPages.h"
#include "shell/MenuHost.h"
#include "shell/MenuPictures.h"
#include "shell/MenuStyle.h"
#include "shell/PopupMenu.h"
#include "shell/TrayIcon.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// The pop-up menu: its tree, what its toggles change and write, the picture submenu, the
// commands, and how it is drawn.
class TestPopupMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tree();
    void accessibleTree();
    void toggles_data();
    void toggles();
    void totopTwiceReturns();
    void autorFollowsItsTick_data();
    void autorFollowsItsTick();
    void pictureItems_data();
    void pictureItems();
    void choosingAPictureStoresItAndRedraws();
    void commandsReachTheirCallPoints_data();
    void commandsReachTheirCallPoints();
    void webItemsNeedAnAddress();
    void exitTakesTheExitPath();
    void clockRightButtonShowsTheMenu();
    void look();
    void itemPictures();

private:
    // A host window loaded on the test's own store and program folder.
    struct Host
    {
        // Members are built in declaration order, so the store exists before the context that
        // takes it. LoadSettings runs before the clock and menu host are created, so the menu's
        // ticks start from the loaded values; the toggles test relies on this when it checks
        // isChecked() against the value it wrote. That test also writes m_home->settingsFile() and
        // expects the default path here to read it.
        explicit Host(const QString &folder)
            : store(SettingsStore::defaultPath(QString::fromLatin1(kApplicationName))),
              app(store, folder)
        {
            LoadSettings(app);
            clock = std::make_unique<ClockWindow>(app);
            host = std::make_unique<MenuHost>(app, *clock);
            host->load();
        }
        // Looks the item up by object name; an unknown name gives nullptr, as tree() shows.
        QAction *item(const char *name) const
        {
            return host->menu().item(QString::fromLatin1(name));
        }

        SettingsStore store;
        AppContext app;
        // Held by unique_ptr so construction can wait until LoadSettings has run; reverse
        // destruction removes the host before the clock it was given.
        std::unique_ptr<ClockWindow> clock;
        std::unique_ptr<MenuHost> host;
    };

    // The folder the picture submenu lists; it lies inside the temporary home.
    QString graphFolder() const { return m_home->path() + QLatin1String("/graph"); }
    void makePictures(const QStringList &names);
    QByteArray storedSettings() const;

    // Replaced before every run of a test function, including each data row, so every row starts
    // with no settings file.
    std::unique_ptr<TempHome> m_home;
};

void TestPopupMenu::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestPopupMenu::cleanup()
{
    m_home.reset();
}

// Writes real 96×96 bitmaps in one flat colour; choosingAPictureStoresItAndRedraws reads that same
// colour back from the clock face. A failed QVERIFY here leaves only this helper; the failure is
// still recorded for the test.
void TestPopupMenu::makePictures(const QStringList &names)
{
    QVERIFY(QDir().mkpath(graphFolder()));
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x90, 0x30));
    for (const QString &name : names)
        QVERIFY(image.save(graphFolder() + QLatin1Char('/') + name, "BMP"));
}

QByteArray TestPopupMenu::storedSettings() const
{
    QFile f(m_home->settingsFile());
    // A missing file gives an empty array, so comparing before and after also proves that no file
    // was created.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One line per item: indent for the submenu level, name, caption, tick or submenu mark.
static QStringList outline(const QMenu *menu, const QString &indent = {})
{
    QStringList lines;
    // Separators get " -" and no caption, ticks show as [x] or [ ], and a submenu opener gets " >"
    // followed by its own items, two spaces deeper. For example, "sets" is followed by "  set …"
    // and "  autor …".
    for (const QAction *a : menu->actions()) {
        QString line = indent + a->objectName();
        if (a->isSeparator()) {
            lines << line + QLatin1String(" -");
            continue;
        }
        line += QLatin1String(" \"") + a->text() + QLatin1Char('"');
        if (a->isCheckable())
            line += a->isChecked() ? QLatin1String(" [x]") : QLatin1String(" [ ]");
        if (a->menu()) {
            lines << line + QLatin1String(" >");
            lines << outline(a->menu(), indent + QLatin1String("  "));
        } else {
            lines << line;
        }
    }
    return lines;
}

void TestPopupMenu::tree()
{
    PopupMenu pop;
    QCOMPARE(pop.menu()->objectName(), QStringLiteral("m_pop"));
    QCOMPARE(pop.menu()->title(), QStringLiteral("a"));
    const QStringList expected = {
        QStringLiteral("canmovea \"移动\" [x]"),
        QStringLiteral("totop \"置顶          \" [x]"),
        QStringLiteral("wwwww -"),
        QStringLiteral("erererwer \"提醒\" >"),
        QStringLiteral("  m_alarm \"定制提醒\""),
        QStringLiteral("  suretoshow \"开启健康提醒\" [ ]"),
        QStringLiteral("eeeeeeeeeeeee -"),
        QStringLiteral("sets \"设置\" >"),
        QStringLiteral("  set \"时钟设置\""),
        QStringLiteral("  cclr \"颜色选择\""),
        QStringLiteral("  xiugai \"修改系统时间\""),
        QStringLiteral("  autor \"随系统启动\" [x]"),
        QStringLiteral("cbkpic \"背景选择\" >"),
        QStringLiteral("  flist(0) \"浏览..\""),
        QStringLiteral("ewewer -"),
        QStringLiteral("bbs \"建站解答\""),
        QStringLiteral("www \"我们的网站\""),
        QStringLiteral("hhhhh \"帮助\""),
        QStringLiteral("abb \"关于\""),
        QStringLiteral("ddddd -"),
        QStringLiteral("exit \"退出\""),
    };
    // Compares the whole tree at once: order, separator names, and the padding spaces inside the
    // totop caption.
    QCOMPARE(outline(pop.menu()), expected);
    QVERIFY(pop.item(QStringLiteral("erererwer"))->menu());
    QCOMPARE(pop.item(QStringLiteral("nothing")), nullptr);
}

// outline() read through the interfaces assistive technology is given, checking on the way that
// each item knows its place: its parent is the menu that lists it, at the index that lists it.
static QStringList accessibleOutline(QAccessibleInterface *menu, const QString &indent = {})
{
    QStringList lines;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *item = menu->child(i);
        // Each child must name this menu as its parent and be found again at the same index.
        // Otherwise a marker line ends the outline, so the comparison fails and shows where.
        if (!item || item->parent() != menu || menu->indexOfChild(item) != i)
            return lines << QStringLiteral("item %1 out of place").arg(i);
        QString line = indent + item->object()->objectName();
        const QAccessible::State state = item->state();
        switch (item->role()) {
        case QAccessible::Separator:
            lines << line + QLatin1String(" -");
            continue;
        case QAccessible::CheckBox:
            // A check box that reports no checkable state would be read out without its tick.
            if (!state.checkable)
                return lines << line + QLatin1String(" is a check box that cannot be checked");
            line += QLatin1String(" \"") + item->text(QAccessible::Name) + QLatin1Char('"');
            line += state.checked ? QLatin1String(" [x]") : QLatin1String(" [ ]");
            break;
        case QAccessible::MenuItem:
            if (item->childCount() != 0)
                return lines << line + QLatin1String(" opens a submenu as a plain item");
            line += QLatin1String(" \"") + item->text(QAccessible::Name) + QLatin1Char('"');
            break;
        // A submenu opener must say it has a popup and own exactly one child, the submenu itself.
        case QAccessible::PopupMenu: // an item that opens a submenu
            if (!state.hasPopup || item->childCount() != 1)
                return lines << line + QLatin1String(" is a menu with no submenu");
            line += QLatin1String(" \"") + item->text(QAccessible::Name) + QLatin1Char('"');
            break;
        default:
            return lines << line + QStringLiteral(" has role %1").arg(item->role());
        }
        // Only openers have one child here, because plain items with children were already
        // rejected. The child must be a popup menu whose parent is this item before the outline
        // descends into it.
        if (item->childCount() == 1) {
            QAccessibleInterface *submenu = item->child(0);
            if (submenu->role() != QAccessible::PopupMenu || submenu->parent() != item)
                return lines << line + QLatin1String(" opens no submenu below it");
            lines << line + QLatin1String(" >");
            lines << accessibleOutline(submenu, indent + QLatin1String("  "));
        } else {
            lines << line;
        }
    }
    return lines;
}

// A screen reader is told which items carry a tick, ticked or not: they are check boxes, those that
// open a submenu menus, the other items plain menu items, in the menu's own order and nesting, each
// named by its caption without the spaces that pad it.
void TestPopupMenu::accessibleTree()
{
    PopupMenu pop;
    // Unticks one item first, so both tick states appear in the comparison.
    pop.item(QStringLiteral("canmovea"))->setChecked(false);
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(pop.menu());
    QVERIFY(menu);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QStringList expected = outline(pop.menu());
    // The lazy group stops before the trailing spaces, so a padded caption such as the totop one
    // loses its padding. An unpadded caption passes through unchanged.
    static const QRegularExpression padded(QStringLiteral("\"([^\"]*?) +\""));
    for (QString &line : expected)
        line.replace(padded, QStringLiteral("\"\\1\""));
    QCOMPARE(accessibleOutline(menu), expected);
    // Confirms that the replacement really stripped the padding, so the comparison above is not
    // trivially equal.
    QVERIFY(expected.contains(QStringLiteral("totop \"置顶\" [x]")));
    QVERIFY(accessibleOutline(menu).contains(QStringLiteral("canmovea \"移动\" [ ]")));
    QVERIFY(accessibleOutline(menu).contains(QStringLiteral("  suretoshow \"开启健康提醒\" [ ]")));
}

static bool settingOf(const AppSettings &s, const QString &key)
{
    if (key == QLatin1String("canmove"))
        return s.canmove;
    if (key == QLatin1String("ontop"))
        return s.ontop;
    if (key == QLatin1String("EnableHealthHelp"))
        return s.EnableHealthHelp;
    if (key == QLatin1String("AutoRun"))
        return s.AutoRun;
    // Aborts the run on a key missing from the table, rather than comparing an arbitrary value.
    qFatal("no such setting");
}

void TestPopupMenu::toggles_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("before");
    // saves: whether triggering rewrites the settings file; false means the file must stay byte
    // for byte as written.
    QTest::addColumn<bool>("saves");
    QTest::newRow("canmovea flips canmove, writes nothing") << "canmovea"
                                                            << "canmove" << true << false;
    QTest::newRow("canmovea from false") << "canmovea"
                                         << "canmove" << false << false;
    QTest::newRow("totop flips ontop, writes nothing") << "totop"
                                                       << "ontop" << true << false;
    QTest::newRow("suretoshow flips and saves everything") << "suretoshow"
                                                           << "EnableHealthHelp" << true << true;
    QTest::newRow("suretoshow from false") << "suretoshow"
                                           << "EnableHealthHelp" << false << true;
    QTest::newRow("autor flips AutoRun, writes nothing") << "autor"
                                                         << "AutoRun" << false << false;
}

void TestPopupMenu::toggles()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(bool, before);
    QFETCH(bool, saves);
    QDir().mkpath(QFileInfo(m_home->settingsFile()).absolutePath());
    QFile ini(m_home->settingsFile());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // frmleft is a second value that only a full save would rewrite; with this and the changed
    // in-memory value below, a saving toggle is shown to write every setting, not just its own
    // key.
    ini.write("[Settings]\n" + key.toLatin1() + (before ? "=True\n" : "=False\n") +
              "frmleft=300\n");
    ini.close();
    // Snapshot of the exact bytes, for rows that must not write.
    const QByteArray stored = storedSettings();

    Host h(m_home->path());
    QCOMPARE(settingOf(h.app.settings, key), before);
    QAction *action = h.host->menu().item(item);
    QCOMPARE(action->isChecked(), before);
    h.app.settings.frmleft = 4500; // changed in memory: only a save writes it
    action->trigger();

    QCOMPARE(settingOf(h.app.settings, key), !before);
    QCOMPARE(action->isChecked(), !before);
    if (saves) {
        SettingsStore written(m_home->settingsFile());
        QCOMPARE(written.read(QStringLiteral("Settings"), key),
                 !before ? QStringLiteral("True") : QStringLiteral("False"));
        // 4500 is the in-memory value set before the trigger, so it can only come from a full
        // save.
        QCOMPARE(written.read(QStringLiteral("Settings"), QStringLiteral("frmleft")),
                 QStringLiteral("4500"));
    } else {
        QCOMPARE(storedSettings(), stored);
    }
}

void TestPopupMenu::totopTwiceReturns()
{
    Host h(m_home->path());
    // With no settings file the clock starts on top.
    QVERIFY(h.app.settings.ontop);
    QAction *totop = h.item("totop");
    // Masks the window flags down to the two layer hints, so each trigger can be checked as a swap
    // between them.
    const auto layerFlags = [&h] {
        return h.clock->windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    };
    QCOMPARE(layerFlags(), Qt::WindowStaysOnTopHint);
    totop->trigger();
    QCOMPARE(layerFlags(), Qt::WindowStaysOnBottomHint);
    QVERIFY(!h.app.settings.ontop);
    QVERIFY(!totop->isChecked());
    totop->trigger();
    QCOMPARE(layerFlags(), Qt::WindowStaysOnTopHint);
    QVERIFY(h.app.settings.ontop);
    QVERIFY(totop->isChecked());
    // Neither trigger created a settings file.
    QVERIFY(!QFile::exists(m_home->settingsFile()));
}

void TestPopupMenu::autorFollowsItsTick_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("setting");
    QTest::newRow("ticked while off: turns it off") << true << false;
    QTest::newRow("unticked while on: turns it on") << false << true;
}

void TestPopupMenu::autorFollowsItsTick()
{
    QFETCH(bool, ticked);
    QFETCH(bool, setting);
    Host h(m_home->path());
    QAction *autor = h.item("autor");
    // The tick and the setting are set to disagree. The result follows the tick: ticked ends off,
    // unticked ends on, whatever AutoRun held before.
    autor->setChecked(ticked);
    h.app.settings.AutoRun = setting;
    autor->trigger();
    QCOMPARE(h.app.settings.AutoRun, !ticked);
    QCOMPARE(autor->isChecked(), !ticked);
    // The autorun entry exists exactly when the option ends on.
    QCOMPARE(QFile::exists(platform::autoRunEntryPath()), !ticked);
    QVERIFY(!QFile::exists(m_home->settingsFile()));
}

void TestPopupMenu::pictureItems_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("captions");
    QStringList thirty, first26;
    // Zero-padded names (p01 … p30) make file-name order match numeric order, so the first 26 are
    // p01 to p26.
    for (int i = 1; i <= 30; ++i)
        thirty << QStringLiteral("p%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 26; ++i)
        first26 << QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("30 bitmaps give the first 26") << thirty << first26;
    QTest::newRow("none gives only the browse item") << QStringList{} << QStringList{};
    QTest::newRow("file-name order, any case of the extension")
        << QStringList{"walnut.bmp", "Sea.BMP", "dial.Bmp"} << QStringList{"dial", "Sea", "walnut"};
    QTest::newRow("other files are not listed")
        << QStringList{"a.png", "b.bmp.txt", "c.bmp"} << QStringList{"c"};
    QTest::newRow("& shows as &") << QStringList{"Tom & Jerry.bmp", "a&b.bmp"}
                                  << QStringList{"a&b", "Tom & Jerry"};
    QTest::newRow("markup is plain text")
        << QStringList{"<b>bold<br>.bmp"} << QStringList{"<b>bold<br>"};
}

void TestPopupMenu::pictureItems()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, captions);
    QVERIFY(QDir().mkpath(graphFolder()));
    // Empty files are enough, because only the names are listed.
    for (const QString &name : files) {
        QFile f(graphFolder() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(graphFolder()).mkdir(QStringLiteral("folder.bmp"))); // a folder is no picture
    Host h(m_home->path());
    const QMenu *submenu = h.item("cbkpic")->menu();
    QStringList shown;
    for (const QAction *a : submenu->actions()) {
        // What a QMenu shows: a doubled & as one &, no mnemonics.
        shown << a->iconText();
        // Object names follow the position in the submenu: the browse item is flist(0), and the
        // pictures are flist(1) onwards.
        QCOMPARE(a->objectName(), QStringLiteral("flist(%1)").arg(shown.size() - 1));
    }
    QCOMPARE(shown, QStringList{QStringLiteral("浏览..")} + captions);

    // Refreshing again rebuilds the same list; the browse item stays.
    h.host->RefreshFlist();
    // A second refresh replaces the pictures instead of appending to them.
    QCOMPARE(submenu->actions().size(), captions.size() + 1);
    // The browse action is the same object as before, still first.
    QCOMPARE(submenu->actions().first(), h.item("flist(0)"));
}

void TestPopupMenu::choosingAPictureStoresItAndRedraws()
{
    makePictures({QStringLiteral("Sea.BMP")});
    // 12:00: the hands point up, away from the place read below.
    FakeTimeSource time;
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    // A full Application is needed, because choosing a picture reloads the menu host.
    Application app(ctx);
    app.load();
    const QImage before = app.clock().renderFace();
    // QPointer turns null when the first host is deleted, which shows that the reload happened.
    const QPointer<MenuHost> firstHost = app.menuHost();
    // flist(1) is the only picture here.
    QAction *sea = app.menuHost()->menu().item(QStringLiteral("flist(1)"));
    QCOMPARE(sea->iconText(), QStringLiteral("Sea"));
    sea->trigger();

    // The file's own name: on this file system Sea.bmp would be another, missing file.
    const QString path = graphFolder() + QLatin1String("/Sea.BMP");
    // The path keeps the file's extension case.
    QCOMPARE(ctx.settings.BkPic, path);
    QCOMPARE(SettingsStore(m_home->settingsFile())
                 .read(QStringLiteral("Settings"), QStringLiteral("BkPic")),
             path);
    QVERIFY(firstHost);
    // The host survives the trigger itself and is gone only after the event loop has run.
    QTRY_VERIFY(!firstHost); // reloaded, once the menu's signal has returned
    QVERIFY(app.clock().label()->isHidden());
    // This spot lies away from the hands at 12:00, so it shows the picture's colour written by
    // makePictures.
    QCOMPARE(app.clock().renderFace().pixelColor(30, 60), QColor(0x20, 0x90, 0x30));
    QVERIFY(app.clock().renderFace() != before);
    // The rebuilt menu shows no tick on the chosen picture.
    QVERIFY(!app.menuHost()->menu().item(QStringLiteral("flist(1)"))->isChecked());
}

void TestPopupMenu::commandsReachTheirCallPoints_data()
{
    QTest::addColumn<QString>("item");
    // SIGNAL() strings, the form QSignalSpy accepts alongside the object.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("定制提醒: alarm list")
        << "m_alarm" << QByteArray(SIGNAL(showAlarmListRequested()));
    QTest::newRow("时钟设置: settings") << "set" << QByteArray(SIGNAL(showConfigRequested()));
    QTest::newRow("颜色选择: colours") << "cclr" << QByteArray(SIGNAL(showColorsRequested()));
    QTest::newRow("帮助: help") << "hhhhh" << QByteArray(SIGNAL(showHelpRequested()));
    QTest::newRow("关于: about") << "abb" << QByteArray(SIGNAL(showAboutRequested()));
    QTest::newRow("浏览..: browse") << "flist(0)" << QByteArray(SIGNAL(browsePictureRequested()));
}

void TestPopupMenu::commandsReachTheirCallPoints()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, signal);
    Host h(m_home->path());
    const QList<QByteArray> all = {
        SIGNAL(showAlarmListRequested()), SIGNAL(showConfigRequested()),
        SIGNAL(showColorsRequested()),    SIGNAL(showHelpRequested()),
        SIGNAL(showAboutRequested()),     SIGNAL(browsePictureRequested())};
    // One spy per command signal, so the check below also proves that no other command fired.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &s : all)
        spies.push_back(std::make_unique<QSignalSpy>(h.host.get(), s.constData()));
    h.host->menu().item(item)->trigger();
    for (qsizetype i = 0; i < all.size(); ++i)
        QCOMPARE(spies[i]->size(), all[i] == signal ? 1 : 0);
}

void TestPopupMenu::webItemsNeedAnAddress()
{
    Host h(m_home->path());
    // Each web item is enabled exactly when its address is non-empty, whatever the platform
    // returns.
    QCOMPARE(h.item("bbs")->isEnabled(), !platform::answersPageUrl().isEmpty());
    QCOMPARE(h.item("www")->isEnabled(), !platform::homePageUrl().isEmpty());
}

void TestPopupMenu::exitTakesTheExitPath()
{
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    // The spy is attached before load so it misses no emission.
    QSignalSpy finished(&app, &Application::finished);
    app.load();
    app.menuHost()->menu().item(QStringLiteral("exit"))->trigger();
    // Right after the trigger the clock is still shown, while the tray icon is already removed and
    // the settings file already written.
    QVERIFY(app.clock().isVisible());
    QVERIFY(!app.menuHost()->trayIcon().isAdded());
    QVERIFY(QFile::exists(m_home->settingsFile()));
    // finished arrives only later, so the check retries until it comes.
    QTRY_COMPARE(finished.size(), 1);
}

void TestPopupMenu::clockRightButtonShowsTheMenu()
{
    SettingsStore store(m_home->settingsFile());
    AppContext ctx(store, m_home->path());
    Application app(ctx);
    app.load();
    QMenu *menu = app.menuHost()->menu().menu();
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(&app.clock(), Qt::RightButton, {}, QPoint(40, 50));
    QVERIFY(menu->isVisible());
    // The menu opens at the clicked point, mapped from clock coordinates to screen coordinates.
    QCOMPARE(menu->pos(), app.clock().mapToGlobal(QPoint(40, 50)));
    // Hidden so the open menu does not outlast the test.
    menu->hide();
}

void TestPopupMenu::look()
{
    PopupMenu pop;
    QMenu *menu = pop.menu();
    QCOMPARE(menu->font().pixelSize(), 11); // 8.25 pt at 96 dpi
    QVERIFY(menu->font().families().contains(QStringLiteral("宋体")));
    menu->popup(QPoint(0, 0));
    // Makes the help item the selected one, so its highlight appears in the grab.
    menu->setActiveAction(pop.item(QStringLiteral("hhhhh")));
    const QImage image = menu->grab().toImage();
    menu->hide();
    const MenuStyle::Colors c = MenuStyle::colors();
    QCOMPARE(c.sideBar, QColor(0, 0, 0xFF));
    QCOMPARE(c.selectedBack, QColor(0xBC, 0xDA, 0xFF));
    QCOMPARE(c.gradientTwo, QColor(0x86, 0xB4, 0xF2));
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y); };

    const int h = image.height();
    // The outermost column at mid-height is the frame.
    QCOMPARE(at(0, h / 2), QColor(0, 0, 0x80)); // frame
    QCOMPARE(at(MenuStyle::kFrame + 2, h / 2), c.sideBar);
    const int column = MenuStyle::kFrame + MenuStyle::kSideBar;
    const QRect separator = menu->actionGeometry(pop.item(QStringLiteral("wwwww")));
    // The separator row holds no item, so it shows the picture column's gradient itself: near
    // E0/FE in red/blue on the left, and near the second gradient colour on the right, within 8
    // per channel.
    const QColor left = at(column, separator.top());
    const QColor right = at(column + MenuStyle::kPictureColumn - 1, separator.top());
    QVERIFY2(qAbs(left.red() - 0xE0) < 8 && qAbs(left.blue() - 0xFE) < 8, qPrintable(left.name()));
    QVERIFY2(qAbs(right.red() - 0x86) < 8 && qAbs(right.blue() - 0xF2) < 8,
             qPrintable(right.name()));

    const QRect help = menu->actionGeometry(pop.item(QStringLiteral("hhhhh")));
    // The selected item's border starts one pixel into the picture column.
    QCOMPARE(at(column + 1, help.center().y()), c.selectedBorder);
    QCOMPARE(at(help.right() - 4, help.top() + 3), c.selectedBack);
    const QRect about = menu->actionGeometry(pop.item(QStringLiteral("abb")));
    // The same x on the unselected about row is plain white.
    QCOMPARE(at(help.right() - 4, about.top() + 3), QColor(Qt::white));

    // A ticked item with a picture: the picture sits in the check box.
    const QRect move = menu->actionGeometry(pop.item(QStringLiteral("canmovea")));
    // canmovea is ticked by default, so its picture sits on the check-box background.
    QCOMPARE(at(column + 3, move.top() + 2), c.checkBack);
}

void TestPopupMenu::itemPictures()
{
    QStringList keys = menupictures::keys();
    // Both lists are sorted, so only the set of keys counts, not their order.
    keys.sort();
    QStringList expected = {"#totop",    "#set",   "#exit",     "#canmove", "#abb",
                            "#sets",     "#cclr",  "#cbkpic",   "#flist:0", "#m_alarm",
                            "#canmovea", "#hhhhh", "#erererwer"};
    expected.sort();
    QCOMPARE(keys, expected);
    PopupMenu pop;
    QList<QImage> seen;
    for (const QString &key : keys) {
        const QImage picture = menupictures::picture(key).toImage();
        QCOMPARE(picture.size(), QSize(16, 16));
        // Every picture must differ from all earlier ones.
        QVERIFY2(!seen.contains(picture), qPrintable(key + " looks like another picture"));
        seen << picture;
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 200;
        // More than 20 of the 256 pixels must be nearly opaque, so no picture is close to blank.
        QVERIFY2(opaque > 20, qPrintable(key));
        if (key == QLatin1String("#canmove"))
            continue; // names no item
        // Item names are the keys without '#', except the browse item, whose key is #flist:0 and
        // whose name is flist(0).
        const QString name =
            key == QLatin1String("#flist:0") ? QStringLiteral("flist(0)") : key.mid(1);
        QAction *item = pop.item(name);
        QVERIFY2(item, qPrintable(name));
        // keyOf maps the name back to the same key.
        QCOMPARE(menupictures::keyOf(name), key);
        // The item's 16-pixel icon matches the picture once converted to the same format.
        QCOMPARE(item->icon().pixmap(16).toImage().convertToFormat(picture.format()), picture);
    }
    // A key with no picture gives a null pixmap.
    QVERIFY(menupictures::picture(QStringLiteral("#exit:1")).isNull());
}

QTEST_MAIN(TestPopupMenu)
#include "tst_PopupMenu.moc"
