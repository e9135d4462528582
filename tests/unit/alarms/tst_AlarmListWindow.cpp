/*
 * Drives the alarm list window over a fixture-backed settings store and a fake clock. It checks
 * the window's layout, how it loads and renumbers the Alarms section, and how adding, modifying,
 * deleting and switching alarms reach both the file and the application's in-memory alarm table.
 * Before each test, init builds a fresh context loaded from its settings file, sets a time source
 * to a fixed day at 09:00, and makes any message box fail the test; cleanup undoes all three and
 * deletes any window still open. The helpers write values under keys 1, 2, ... and read them back
 * through a separate store, so checks see what reached the file. Rows are numbered from 1, as the
 * list view's own methods take them.
 */
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "alarms/AlarmEditor.h"
#include "alarms/AlarmListView.h"
#include "alarms/AlarmListWindow.h"
#include "alarms/AlarmRuleText.h"
#include "alarms/AlertWindow.h"
#include "app/Application.h"
#include "clock/ClockWindow.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"
#include "widgets/XPContainer.h"
#include "widgets/XpCheckBox.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <sys/resource.h>

// The alarm list window: its make-up, loading and storing the Alarms section, and adding,
// modifying and deleting alarms through it.
class TestAlarmListWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void loadShowsTheStoredAlarms();
    // Each _data slot feeds the test of the same name one case per row, which that test reads with
    // QFETCH.
    void deleteIndexRules_data();
    void deleteIndexRules();
    void saveRenumbersAfterDeletingRow2Of4();
    void messagesSurviveSaveAndLoad();
    void refreshReloadsWithoutTouchingTheTable();
    void addThroughTheEditor();
    void modifyThroughADoubleClick();
    void modifiedRowMovesOrGoes();
    void daysAndSoundFromTheEditorAreStored();
    void closingStoresTheSoundSwitch_data();
    void closingStoresTheSoundSwitch();
    void failedSaveKeepsFileAndRows();
    void largeStoreOpensWhole();
    void readableByScreenReaders();
    void clockDoubleClickOpensAndRestores();
    void headingsAndScrollBarDrawAlikeInEveryList();

    void propertiesTravelWithTheirRows();
    void twinsKeepTheirOwnProperties_data();
    void twinsKeepTheirOwnProperties();
    void switchingStoresAtOnce_data();
    void switchingStoresAtOnce();
    void noteTexts_data();
    void noteTexts();
    void offRowsAreDimmed();
    void rowPictures_data();
    void rowPictures();
    void followsChangesMadeElsewhere();

private:
    // A loaded, shown window over the stored values "1", "2", ...
    AlarmListWindow *openWindow(const QStringList &values = {});
    // Replaces the Alarms section through the fixture's store, with keys numbered from 1.
    void storeValues(const QStringList &values);
    QStringList storedValues() const;
    // Each row as "time|message".
    QStringList rows(const AlarmListWindow *window) const;
    void clickButton(AlarmListWindow *window, const char *name);
    void clickRow(AlarmListWindow *window, int row);
    // The raw settings file, or empty bytes when it cannot be opened.
    QByteArray fileBytes() const;
    // Alarms with all their properties, parsed by readAlarms from a store opened on the file.
    QList<Alarm> storedAlarms() const;
    // Where a click on the row's check box lands, by the style's own measures.
    QPoint checkBoxPoint(AlarmListWindow *window, int row) const;

    // Rebuilt for every test in init and reset last in cleanup, since the window is built over its
    // app().
    std::unique_ptr<ContextFixture> m_ctx;
    // Starts at 09:00 on a fixed day; tests that need another moment call set or setTime on it.
    std::unique_ptr<FakeTimeSource> m_time;
    // A QPointer turns null when its window is destroyed, whether a test deletes it or it deletes
    // itself on closing. So cleanup's delete does nothing after that, and
    // closingStoresTheSoundSwitch can wait for the pointer to go null.
    QPointer<AlarmListWindow> m_window;
};

void TestAlarmListWindow::init()
{
    // A new context for each case, so no stored alarm or setting carries over from the case
    // before.
    m_ctx = std::make_unique<ContextFixture>();
    // addThroughTheEditor expects the add editor to propose 9:01, one minute after this moment.
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    m_ctx->load();
    // No test here expects a message box, so any box shown fails the running test with its text.
    MessageBox::setTestHook([](const QString &text, const QString &) {
        QFAIL(qPrintable(QStringLiteral("unexpected message: ") + text));
    });
}

void TestAlarmListWindow::cleanup()
{
    // Cleared so the hook, which fails the current test, does not stay in force past this test.
    MessageBox::setTestHook(nullptr);
    // The window goes before the context it was built over.
    delete m_window;
    m_time.reset();
    m_ctx.reset();
}

void TestAlarmListWindow::storeValues(const QStringList &values)
{
    SettingsStore::Entries entries;
    // Keys run from 1 to n: {"a", "b"} is stored as 1=a and 2=b.
    for (qsizetype i = 0; i < values.size(); ++i)
        entries.append({QString::number(i + 1), values.at(i)});
    // QVERIFY in a void helper returns only from the helper and marks the test failed; the caller
    // carries on.
    QVERIFY(m_ctx->store().replaceSection(QStringLiteral("Alarms"), entries));
}

AlarmListWindow *TestAlarmListWindow::openWindow(const QStringList &values)
{
    // An empty list leaves whatever the section already holds, so tests that wrote it some other
    // way pass nothing.
    if (!values.isEmpty())
        storeValues(values);
    // Kept in m_window so cleanup deletes it if the test does not.
    m_window = new AlarmListWindow(m_ctx->app());
    m_window->showList();
    return m_window;
}

// What the file on disk holds, read by a store of its own.
QStringList TestAlarmListWindow::storedValues() const
{
    // Opened on the same file as the fixture's store, so only values that were written out are
    // seen.
    SettingsStore disk(m_ctx->settingsFile());
    QStringList values;
    // Reading stops at the first missing key: with keys 1, 2 and 4, only two values come back, so
    // a gap left by bad renumbering shows up as lost values.
    for (int n = 1; disk.contains(QStringLiteral("Alarms"), QString::number(n)); ++n)
        values.append(disk.read(QStringLiteral("Alarms"), QString::number(n)));
    return values;
}

QStringList TestAlarmListWindow::rows(const AlarmListWindow *window) const
{
    QStringList out;
    // A row with time 07:30 and message 起床 gives "07:30|起床"; an empty time gives "|no bang".
    for (int row = 1; row <= window->list()->count(); ++row)
        out.append(window->list()->rowText(row) + QLatin1Char('|') +
                   window->list()->rowSubItem(row));
    return out;
}

void TestAlarmListWindow::clickButton(AlarmListWindow *window, const char *name)
{
    // Buttons are looked up by the object names that layout checks.
    auto *button = window->findChild<isButton *>(QLatin1String(name));
    // If the button is missing, this fails the test and returns before the click.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Mouse events for the rows go to the viewport, so the click lands at the centre of the row's rect
// in viewport coordinates.
void TestAlarmListWindow::clickRow(AlarmListWindow *window, int row)
{
    AlarmListView *list = window->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).center());
}

QByteArray TestAlarmListWindow::fileBytes() const
{
    QFile f(m_ctx->settingsFile());
    // An absent or unreadable file gives empty bytes, so a contains check on it is false.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<Alarm> TestAlarmListWindow::storedAlarms() const
{
    return readAlarms(SettingsStore(m_ctx->settingsFile()));
}

QPoint TestAlarmListWindow::checkBoxPoint(AlarmListWindow *window, int row) const
{
    AlarmListView *list = window->list();
    const QRect cell = list->rowRect(row);
    // The x position is the cell's left edge, plus the focus-frame margin plus one, plus half the
    // indicator width. For example, a margin of 2 and a width of 13 give cell.left() + 3 + 6.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int width = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    return QPoint(cell.left() + margin + width / 2, cell.center().y());
}

namespace {

// Takes time and message from value, then overwrites every other property. With the defaults, the
// alarm is on, with default days and no snooze or sound of its own.
Alarm alarmOf(const QString &value, const AlarmDays &days = {}, bool on = true,
              const QDateTime &snooze = {}, const QString &sound = {})
{
    Alarm alarm = Alarm::fromValue(value);
    alarm.days = days;
    alarm.on = on;
    alarm.snoozeUntil = snooze;
    alarm.sound = sound;
    return alarm;
}

// Notes the palette each heading and scroll bar is drawn with.
class PaletteRecorder : public QProxyStyle
{
public:
    // Headings reach the style as CE_HeaderSection. The palette's cache key is noted, and drawing
    // then goes on unchanged.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_HeaderSection)
            m_palettes.append(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The vertical scroll bar is drawn as the complex control CC_ScrollBar and is noted the same
    // way.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control == CC_ScrollBar)
            m_palettes.append(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QList<qint64> palettes() const { return m_palettes; }

private:
    // mutable because the drawing overrides are const.
    mutable QList<qint64> m_palettes;
};

// The darkest and the lightest grey (0 ... 255) inside `area` of `image`.
std::pair<int, int> greyRange(const QImage &image, const QRect &area)
{
    // The values start at opposite ends so the first pixel sets both; an empty area returns {255,
    // 0}.
    int darkest = 255;
    int lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // qGray weights red, green and blue into one value from 0 to 255.
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

} // namespace

void TestAlarmListWindow::layout()
{
    AlarmListWindow *window = openWindow();
    QCOMPARE(window->objectName(), QStringLiteral("frmAlarmSet"));
    QCOMPARE(window->windowTitle(), QStringLiteral("闹钟"));
    // Exact pixel sizes and positions: any change to the window's geometry has to be matched here.
    QCOMPARE(window->size(), QSize(421, 269));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowType(), Qt::Window); // a window of its own in the taskbar
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(window->frame()->Caption(), QStringLiteral("闹钟"));

    struct Button
    {
        const char *name;
        QString caption;
        QRect geometry;
        bool lightBack;
    };
    // lightBack marks the three buttons expected to have back colour 0x00FAE8DC and the tooltip
    // title "提示"; "选择声音" has neither.
    const Button buttons[] = {
        {"bAdd", QStringLiteral("添加 "), QRect(6, 28, 57, 25), true},
        {"bDel", QStringLiteral("删除 "), QRect(62, 28, 55, 25), true},
        {"isButton3", QStringLiteral("刷新 "), QRect(116, 28, 57, 25), true},
        {"isButton4", QStringLiteral("选择声音"), QRect(176, 28, 75, 25), false},
    };
    for (const Button &b : buttons) {
        auto *button = window->findChild<isButton *>(QLatin1String(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->Caption(), b.caption);
        QCOMPARE(button->geometry(), b.geometry);
        QCOMPARE(button->Style(), 8);
        QCOMPARE(button->CaptionAlign(), 2);
        QVERIFY(!button->Icon().isNull());
        // The result of the comparison is what is checked, so the sound button fails just as
        // surely if it does have that colour.
        QCOMPARE(button->BackColor() == 0x00FAE8DC, b.lightBack);
        QCOMPARE(button->ToolTipTitle(), b.lightBack ? QStringLiteral("提示") : QString());
    }

    XpCheckBox *ifPlay = window->soundBox();
    QCOMPARE(ifPlay->Caption(), QStringLiteral("开启闹钟声音"));
    QCOMPARE(ifPlay->geometry(), QRect(264, 32, 91, 17));
    QCOMPARE(ifPlay->BackColor(), 0x00FCF4EFu);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("已设闹钟:"));
    QCOMPARE(window->findChild<QWidget *>(QStringLiteral("Shape1"))->geometry(),
             QRect(4, 72, 411, 193));

    AlarmListView *list = window->list();
    QCOMPARE(list->geometry(), QRect(6, 74, 407, 189));
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("时间"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("信息"));
    QCOMPARE(list->columnWidth(0), 96);
    QCOMPARE(list->columnWidth(1), 280);
    QCOMPARE(list->viewport()->palette().color(QPalette::Base), QColor(0xEF, 0xF4, 0xFC));

    // The header pictures: minimise on the window, close on the frame, side by side.
    auto *minimise = window->findChild<QLabel *>(QStringLiteral("Picture1"));
    auto *close = window->frame()->findChild<QLabel *>(QStringLiteral("isButton1"));
    QCOMPARE(minimise->geometry(), QRect(374, 4, 16, 16));
    QCOMPARE(close->geometry(), QRect(392, 4, 16, 16));
    // Compared as images, because QPixmap has no equality operator.
    QCOMPARE(minimise->pixmap().toImage(), pictures::minimiseSymbol().toImage());
    QCOMPARE(close->pixmap().toImage(), pictures::closeSymbol().toImage());
    // If both helpers returned the same picture, the two checks above would still pass; this line
    // catches that case.
    QVERIFY(pictures::minimiseSymbol().toImage() != pictures::closeSymbol().toImage());
    // Drawn on the pictures' blue, so no seam shows around them.
    QCOMPARE(pictures::minimiseSymbol().toImage().pixelColor(0, 0), QColor(0xAD, 0xC1, 0xDC));
    // The whole window grabbed. The pixel at (374, 4) is the minimise picture's corner and must
    // show the same blue.
    const QImage face = window->grab().toImage();
    QCOMPARE(face.pixelColor(374, 4), QColor(0xAD, 0xC1, 0xDC));
    // The list's ground below its rows.
    const QPoint ground = list->viewport()->mapTo(window, list->viewport()->rect().bottomLeft());
    QCOMPARE(face.pixelColor(ground + QPoint(4, -4)), QColor(0xEF, 0xF4, 0xFC));
}

void TestAlarmListWindow::loadShowsTheStoredAlarms()
{
    // A hand-edited section: a value without "!", then a blank value that ends the table.
    m_ctx->store().write(QStringLiteral("Alarms"),
                         {{QStringLiteral("1"), QStringLiteral("07:30!起床")},
                          {QStringLiteral("2"), QStringLiteral("no bang")},
                          {QStringLiteral("3"), QStringLiteral("   ")},
                          {QStringLiteral("4"), QStringLiteral("09:00!晚")}});
    // The window loads what the store wrote above; no values are passed in.
    AlarmListWindow *window = openWindow();
    // A value without "!" gives an empty time, and the whole value becomes the message.
    QCOMPARE(rows(window), (QStringList{"07:30|起床", "|no bang"}));
    QCOMPARE(window->list()->rowIconKey(1), QStringLiteral("wwwwwww"));
    // With nothing clicked, the selection index starts at 1.
    QCOMPARE(window->SelectedIndex, 1);

    // No section at all: an empty list; deleting then removes nothing and stores no section.
    delete window;
    // removeSection has to succeed, so the section exists at this point.
    QVERIFY(m_ctx->store().removeSection(QStringLiteral("Alarms")));
    window = openWindow();
    QCOMPARE(window->list()->count(), 0);
    // Deleting on an empty list must neither create the section nor fill AlarmTable.
    clickButton(window, "bDel");
    QVERIFY(!fileBytes().contains("[Alarms]"));
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QString());
}

void TestAlarmListWindow::deleteIndexRules_data()
{
    QTest::addColumn<int>("clicked"); // 0: no row clicked
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QStringList>("afterEachPress");
    // Deleting row 3 of 01..05 leaves the index at 3, so the next presses remove 04 and then 05.
    // With only two rows left, index 3 is past the end and the fourth press removes nothing.
    QTest::newRow("row 3 of 5, four presses")
        << 3 << false << QStringList{"01,02,04,05", "01,02,05", "01,02", "01,02"};
    QTest::newRow("no click removes row 1") << 0 << false << QStringList{"02,03,04,05"};
    // After one delete, index 5 lies beyond the four rows left, so the second press changes
    // nothing.
    QTest::newRow("last row") << 5 << false << QStringList{"01,02,03,04", "01,02,03,04"};
    QTest::newRow("row 3 chosen with the keyboard") << 3 << true << QStringList{"01,02,04,05"};
}

void TestAlarmListWindow::deleteIndexRules()
{
    QFETCH(int, clicked);
    QFETCH(bool, byKeyboard);
    QFETCH(QStringList, afterEachPress);
    QStringList values;
    for (int h = 1; h <= 5; ++h)
        values.append(QStringLiteral("%1:00!m%1").arg(h, 2, 10, QLatin1Char('0')));
    AlarmListWindow *window = openWindow(values);
    if (byKeyboard) {
        // Home and then Down presses reach the row through the keyboard instead of a click;
        // SelectedIndex has to follow all the same.
        QTest::keyClick(window->list(), Qt::Key_Home);
        for (int row = 1; row < clicked; ++row)
            QTest::keyClick(window->list(), Qt::Key_Down);
    } else if (clicked) {
        clickRow(window, clicked);
    }
    // With no click, the default index 1 is expected.
    QCOMPARE(window->SelectedIndex, clicked ? clicked : 1);
    for (const QString &expected : afterEachPress) {
        clickButton(window, "bDel");
        QStringList hours;
        // Read back from the file after every press, so the renumbered section is checked as well
        // as the list.
        for (const QString &value : storedValues())
            hours.append(value.left(2));
        QCOMPARE(hours.join(QLatin1Char(',')), expected);
        QCOMPARE(window->list()->count(), hours.size());
    }
}

void TestAlarmListWindow::saveRenumbersAfterDeletingRow2Of4()
{
    AlarmListWindow *window = openWindow({"06:00!a", "07:00!b", "08:00!c", "09:00!d"});
    // The row is removed from the view only; SaveAlmItem then writes the section from the rows
    // that are left.
    window->list()->removeRow(2);
    window->SaveAlmItem();
    QCOMPARE(storedValues(), (QStringList{"06:00!a", "08:00!c", "09:00!d"}));
    // Key 4 from the old four-row section must be gone, not left holding 09:00!d.
    QVERIFY(!SettingsStore(m_ctx->settingsFile())
                 .contains(QStringLiteral("Alarms"), QStringLiteral("4")));
    // Each value in the table string ends with CRLF, the last one included.
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QStringLiteral("06:00!a\r\n08:00!c\r\n09:00!d\r\n"));
}

void TestAlarmListWindow::messagesSurviveSaveAndLoad()
{
    AlarmListWindow *window = openWindow();
    // Messages that hold "!", a CRLF, and nothing at all. Only the first "!" of a stored value
    // splits time from message, so later ones stay in the message.
    const QStringList messages{QStringLiteral("起床!快!"), QStringLiteral("在此添加提示信息。\r\n"),
                               QString()};
    for (const QString &message : messages) {
        // addRow returns the new row's number, which also sets its time: 01:00, 02:00, 03:00.
        const int row = window->list()->addRow();
        window->list()->setRowText(row, QStringLiteral("0%1:00").arg(row));
        window->list()->setRowSubItem(row, message);
    }
    window->SaveAlmItem();
    QCOMPARE(m_ctx->app().alarms.AlarmTable,
             QStringLiteral("01:00!起床!快!\r\n02:00!在此添加提示信息。\r\n\r\n03:00!\r\n"));

    // A fresh store reads the file back; a fresh window shows the same rows.
    delete window;
    m_ctx->restart();
    window = openWindow();
    // The CRLF inside the second message comes back as part of it.
    QCOMPARE(rows(window), (QStringList{QStringLiteral("01:00|起床!快!"),
                                        QStringLiteral("02:00|在此添加提示信息。\r\n"),
                                        QStringLiteral("03:00|")}));
}

void TestAlarmListWindow::refreshReloadsWithoutTouchingTheTable()
{
    AlarmListWindow *window = openWindow({"07:00!a"});
    // A marker value: refresh has to reload the rows from the store and leave this unchanged.
    m_ctx->app().alarms.AlarmTable = QStringLiteral("sentinel");
    window->list()->setRowSubItem(1, QStringLiteral("changed on screen only"));
    // Both the on-screen edit and the extra empty row must disappear after refresh.
    window->list()->addRow();
    clickButton(window, "isButton3");
    QCOMPARE(rows(window), QStringList{"07:00|a"});
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QStringLiteral("sentinel"));
}

void TestAlarmListWindow::addThroughTheEditor()
{
    AlarmListWindow *window = openWindow({"06:00!早"});
    // Primed to the stored section, so its value afterwards shows that the add rebuilt it with
    // both rows.
    m_ctx->app().alarms.AlarmTable = buildAlarmTable({"06:00!早"});
    clickButton(window, "bAdd");
    auto *editor = window->findChild<AlarmEditor *>();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowModality(), Qt::WindowModal); // the list takes no input meanwhile
    // The proposed time is not padded, while stored times are: "7:5" below is stored as 07:05.
    QCOMPARE(editor->timeBox()->text(), QStringLiteral("9:01"));
    editor->timeBox()->setText(QStringLiteral("7:5"));
    editor->messageBox()->setText(QStringLiteral("起床"));
    QTest::mouseClick(editor->confirmButton(), Qt::LeftButton);

    // The new row goes after the existing one.
    QCOMPARE(rows(window), (QStringList{"06:00|早", "07:05|起床"}));
    QCOMPARE(window->list()->rowIconKey(2), QStringLiteral("wwwwwww"));
    QCOMPARE(storedValues(), (QStringList{"06:00!早", "07:05!起床"}));
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QStringLiteral("06:00!早\r\n07:05!起床\r\n"));
    // QTRY runs the event loop until the editor has gone, since it does not have to vanish at
    // once.
    QTRY_VERIFY(!window->findChild<AlarmEditor *>());
}

void TestAlarmListWindow::modifyThroughADoubleClick()
{
    AlarmListWindow *window = openWindow({"06:00!a", "07:00!b", "08:00!c"});
    AlarmListView *list = window->list();
    // The click first makes row 2 the SelectedIndex that the double-click then opens.
    clickRow(window, 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(2).center());
    AlarmEditor *editor = window->modifyEditor();
    QVERIFY(editor && editor->isVisible());
    // Unlike the add editor, the modify editor leaves the list free for input.
    QCOMPARE(editor->windowModality(), Qt::NonModal);
    QCOMPARE(editor->timeBox()->text(), QStringLiteral("07:00"));
    QCOMPARE(editor->messageBox()->text(), QStringLiteral("b"));

    // A second double-click refills the open editor with the other row.
    clickRow(window, 3);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(3).center());
    // The open editor is reused, not replaced by a second one.
    QCOMPARE(window->modifyEditor(), editor);
    QCOMPARE(editor->timeBox()->text(), QStringLiteral("08:00"));

    editor->timeBox()->setText(QStringLiteral("6:0")); // another row's time is allowed here
    editor->messageBox()->setText(QStringLiteral("c2"));
    // Enter in the message box confirms, just as the button does.
    QTest::keyClick(editor->messageBox(), Qt::Key_Enter);
    // The modified row keeps its place; rows are not sorted by time.
    QCOMPARE(rows(window), (QStringList{"06:00|a", "07:00|b", "06:00|c2"}));
    QCOMPARE(list->rowIconKey(3), QStringLiteral("wwwwwww"));
    QCOMPARE(storedValues(), (QStringList{"06:00!a", "07:00!b", "06:00!c2"}));

    // A double-click below the rows opens the row clicked last; one that is gone opens nothing.
    const QPoint below(20, list->viewport()->height() - 5);
    // Waits for the confirmed editor to close, so the next double-click has to open a new one.
    QTRY_VERIFY(!window->modifyEditor());
    // Index 9 with three rows: a double-click below the rows must open nothing.
    window->SelectedIndex = 9;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(!window->modifyEditor());
    window->SelectedIndex = 1;
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(window->modifyEditor());
    QCOMPARE(window->modifyEditor()->timeBox()->text(), QStringLiteral("06:00"));
}

void TestAlarmListWindow::modifiedRowMovesOrGoes()
{
    AlarmListWindow *window = openWindow({"01:00!a", "02:00!b", "03:00!c", "04:00!d"});
    AlarmListView *list = window->list();

    // The edited row moves up when a row before it is deleted: it is still the one changed.
    window->SelectedIndex = 4;
    // Emitting DblClick opens the modify editor on SelectedIndex without any mouse position.
    emit list->DblClick();
    AlarmEditor *editor = window->modifyEditor();
    QVERIFY(editor);
    // Row 2 is deleted while row 4 is being edited; 04:00!d moves up to row 3.
    window->SelectedIndex = 2;
    clickButton(window, "bDel");
    editor->messageBox()->setText(QStringLiteral("d2"));
    editor->confirm();
    QCOMPARE(storedValues(), (QStringList{"01:00!a", "03:00!c", "04:00!d2"}));

    // The edited row deleted meanwhile: the alarm comes back as a new row at the end.
    QTRY_VERIFY(!window->modifyEditor());
    // Edits 03:00!c at row 2 and then deletes that same row.
    window->SelectedIndex = 2;
    emit list->DblClick();
    editor = window->modifyEditor();
    clickButton(window, "bDel");
    editor->timeBox()->setText(QStringLiteral("3:30"));
    editor->confirm();
    // The alarm comes back at the end with its message c and the new time.
    QCOMPARE(storedValues(), (QStringList{"01:00!a", "04:00!d2", "03:30!c"}));
    QCOMPARE(list->rowIconKey(3), QStringLiteral("wwwwwww"));

    // "刷新 " shows the stored rows again in stored order: the editor keeps to its number.
    QTRY_VERIFY(!window->modifyEditor());
    // Edits row 2 (04:00!d2). Refresh reloads the same order, so number 2 still names it.
    window->SelectedIndex = 2;
    emit list->DblClick();
    editor = window->modifyEditor();
    clickButton(window, "isButton3");
    editor->messageBox()->setText(QStringLiteral("d3"));
    editor->confirm();
    QCOMPARE(storedValues(), (QStringList{"01:00!a", "04:00!d3", "03:30!c"}));
}

void TestAlarmListWindow::daysAndSoundFromTheEditorAreStored()
{
    Alarm weekdays = Alarm::fromValue(QStringLiteral("07:00!a"));
    // Weekdays, off, and snoozed. The alarm is written with writeAlarms and loaded into the app's
    // table before the window opens.
    applyAlarmProperties(weekdays, u"days=mon-fri;off;snooze=2026-03-02T09:10:00+01:00");
    QVERIFY(writeAlarms(m_ctx->store(), {weekdays}));
    reloadAlarmTable(m_ctx->store(), m_ctx->app().alarms);
    AlarmListWindow *window = openWindow();
    auto stored = [this] { return readAlarms(SettingsStore(m_ctx->settingsFile())); };

    // A weekend alarm at the same time, with a sound of its own.
    clickButton(window, "bAdd");
    auto *editor = window->findChild<AlarmEditor *>();
    QVERIFY(editor);
    editor->timeBox()->setText(QStringLiteral("7:00"));
    editor->messageBox()->setText(QStringLiteral("b"));
    // Under Chosen, clicking toggles 1 to 5 leaves only Saturday and Sunday, which is the
    // "sat,sun" checked below.
    editor->setDaysChoice(AlarmEditor::DaysChoice::Chosen);
    for (int day = 1; day <= 5; ++day)
        QTest::mouseClick(editor->dayToggle(day), Qt::LeftButton);
    editor->soundBox()->setText(QStringLiteral("/s/bell.ogg"));
    editor->confirm();
    QCOMPARE(rows(window), (QStringList{"07:00|a", "07:00|b"}));
    QCOMPARE(stored().size(), 2);
    // Index 1 is the second row, the weekend alarm.
    QCOMPARE(stored().at(1).days.toText(), QStringLiteral("sat,sun"));
    QCOMPARE(stored().at(1).sound, QStringLiteral("/s/bell.ogg"));
    QVERIFY(stored().at(1).on);
    // The app's items have to equal a fresh read of the file.
    QCOMPARE(m_ctx->app().alarms.items, stored()); // the scheduler's table follows

    // A new message for the weekday alarm: still off, still snoozed.
    window->SelectedIndex = 1;
    emit window->list()->DblClick();
    editor = window->modifyEditor();
    // The stored mon-fri is recognised as the Weekdays choice.
    QCOMPARE(editor->daysChoice(), AlarmEditor::DaysChoice::Weekdays);
    editor->messageBox()->setText(QStringLiteral("a2"));
    editor->confirm();
    // Only the message changes; off and the snooze are kept.
    Alarm expected = weekdays;
    expected.message = QStringLiteral("a2");
    QCOMPARE(stored().at(0), expected);

    // Other days: the snooze belonged to the old ones.
    QTRY_VERIFY(!window->modifyEditor());
    // SelectedIndex is still 1, so this reopens the weekday alarm.
    emit window->list()->DblClick();
    editor = window->modifyEditor();
    editor->setDaysChoice(AlarmEditor::DaysChoice::Chosen);
    QTest::mouseClick(editor->dayToggle(5), Qt::LeftButton); // Friday off
    editor->confirm();
    // Toggling Friday off under Chosen leaves Monday to Thursday; the alarm stays off, and its
    // snooze is cleared.
    QCOMPARE(stored().at(0).days.toText(), QStringLiteral("mon,tue,wed,thu"));
    QVERIFY(!stored().at(0).on);
    QVERIFY(!stored().at(0).snoozeUntil.isValid());
    QCOMPARE(rows(window), (QStringList{"07:00|a2", "07:00|b"}));
    QCOMPARE(m_ctx->app().alarms.items, stored());
}

void TestAlarmListWindow::closingStoresTheSoundSwitch_data()
{
    QTest::addColumn<bool>("byClosePicture");
    QTest::newRow("close picture") << true;
    QTest::newRow("any other close") << false;
}

void TestAlarmListWindow::closingStoresTheSoundSwitch()
{
    QFETCH(bool, byClosePicture);
    // The fixture starts with sound on.
    QVERIFY(m_ctx->app().settings.PlaySound);
    AlarmListWindow *window = openWindow({"07:00!a"});
    QCOMPARE(window->soundBox()->Value(), 1);
    // A click inside the check box takes Value from 1 to 0.
    QTest::mouseClick(window->soundBox(), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(window->soundBox()->Value(), 0);
    QCOMPARE(m_ctx->app().settings.PlaySound, true); // read only when the window closes
    // An on-screen edit. The last check shows that only the close picture writes rows out.
    window->list()->setRowSubItem(1, QStringLiteral("b"));
    if (byClosePicture) {
        auto *close = window->frame()->findChild<QLabel *>(QStringLiteral("isButton1"));
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(8, 8));
    } else {
        window->close();
    }
    // Waits until the window is destroyed, which the QPointer shows by turning null.
    QTRY_VERIFY(!m_window);
    QCOMPARE(m_ctx->app().settings.PlaySound, false);
    // The setting is stored as the text "False".
    QCOMPARE(SettingsStore(m_ctx->settingsFile())
                 .read(QStringLiteral("Settings"), QStringLiteral("PlaySound")),
             QStringLiteral("False"));
    // The close picture stores the rows as well.
    QCOMPARE(storedValues(), QStringList{byClosePicture ? "07:00!b" : "07:00!a"});
}

void TestAlarmListWindow::failedSaveKeepsFileAndRows()
{
    AlarmListWindow *window = openWindow({"06:00!a", "07:00!b", "08:00!c"});
    const QByteArray before = fileBytes();
    QVERIFY(before.contains("08:00!c"));

    // A file-size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Sixteen bytes is less than the file already holds with three values, so writing the section
    // cannot complete.
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    clickButton(window, "bDel");
    // The old limit comes back at once, so the checks and tests that follow can write.
    setrlimit(RLIMIT_FSIZE, &old);

    // The file has to be byte-for-byte unchanged, not truncated.
    QCOMPARE(fileBytes(), before);
    // The list and AlarmTable still show the deletion, even though the file keeps the row.
    QCOMPARE(rows(window), (QStringList{"07:00|b", "08:00|c"}));
    QCOMPARE(m_ctx->app().alarms.AlarmTable, QStringLiteral("07:00!b\r\n08:00!c\r\n"));
}

void TestAlarmListWindow::largeStoreOpensWhole()
{
    QStringList values;
    // Times step one minute from 00:00 and wrap every 24 hours: i = 61 gives "01:01!第62个".
    for (int i = 0; i < 10000; ++i)
        values.append(QStringLiteral("%1:%2!第%3个")
                          .arg(i / 60 % 24, 2, 10, QLatin1Char('0'))
                          .arg(i % 60, 2, 10, QLatin1Char('0'))
                          .arg(i + 1));
    // Row 2 gets a message of 100000 characters.
    values[1] = QStringLiteral("00:01!") + QString(100000, QLatin1Char('m'));
    AlarmListWindow *window = openWindow(values);
    QCOMPARE(window->list()->count(), 10000);
    QCOMPARE(window->list()->rowSubItem(2).size(), 100000);
    QCOMPARE(window->list()->rowSubItem(10000), QStringLiteral("第10000个"));
    QVERIFY(!window->grab().isNull()); // paints a long message without trouble

    window->SaveAlmItem();
    // Saving has to write back exactly what was loaded, the long message included.
    QCOMPARE(storedValues(), values);
}

void TestAlarmListWindow::readableByScreenReaders()
{
    AlarmListWindow *window = openWindow({"07:05!起床", "08:00!"});
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(window->list());
    QVERIFY(list);
    // The list is reported as a tree, with a table interface for its cells.
    QCOMPARE(list->role(), QAccessible::Tree);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("已设闹钟"));
    QAccessibleTableInterface *table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // Each cell after its column's header, the message once.
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("时间 07:05"));
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("信息 起床"));
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("时间 08:00"));
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("信息"));
    // The box before the time: its state, and what ticking it means.
    QAccessibleInterface *box1 = table->cellAt(0, 0);
    // Row 1 is on, so its box reads as checkable and checked.
    QVERIFY(box1->state().checkable && box1->state().checked);
    QCOMPARE(box1->text(QAccessible::Description), QStringLiteral("勾选即开启闹钟"));
    // setRowAlarm replaces row 2's whole alarm with an off, weekend one. The accessible cells
    // follow at once, and the note takes the empty message's place in the name.
    window->list()->setRowAlarm(2, alarmOf("08:00!", AlarmDays::on(AlarmDays::kWeekend), false));
    QVERIFY(!table->cellAt(1, 0)->state().checked);
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("信息 周末"));

    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(window->soundBox());
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("开启闹钟声音"));
}

void TestAlarmListWindow::clockDoubleClickOpensAndRestores()
{
    storeValues({"07:05!起床"});
    // A whole application over the fixture's state; its alarm list does not exist until it is
    // asked for.
    Application app(m_ctx->app());
    app.load();
    QVERIFY(!app.alarmList());
    // A double-click at (48, 70) on the clock opens the list.
    QTest::mouseDClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    AlarmListWindow *window = app.alarmList();
    QVERIFY(window && window->isVisible());
    QCOMPARE(rows(window), QStringList{"07:05|起床"});

    auto *minimise = window->findChild<QLabel *>(QStringLiteral("Picture1"));
    // A click at the centre of the 16-pixel minimise picture.
    QTest::mouseClick(minimise, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(window->windowState() & Qt::WindowMinimized);
    QTest::mouseDClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    QCOMPARE(app.alarmList(), window); // the open window, not a second one
    QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    QVERIFY(window->isVisible());

    // "选择声音" is handed on, and the window stays as it is.
    QSignalSpy chooseSound(window, &AlarmListWindow::chooseSoundRequested);
    clickButton(window, "isButton4");
    // The signal is emitted once, and the window's state is left as it was.
    QCOMPARE(chooseSound.size(), 1);
}

// Styles keep the headings and scroll bars they draw in the application's pixmap cache under
// the palette they were drawn with: a list built anew must draw them as the one before did, or
// every opening of the window leaves entries of its own there for as long as the program runs.
void TestAlarmListWindow::headingsAndScrollBarDrawAlikeInEveryList()
{
    QStringList values;
    // Thirty rows make the vertical scroll bar show, which is checked below.
    for (int minute = 0; minute < 30; ++minute)
        values.append(QStringLiteral("07:%1!起床").arg(minute, 2, 10, QLatin1Char('0')));
    QList<qint64> drawnWith[2];
    for (QList<qint64> &palettes : drawnWith) {
        // A fresh recorder for each opening; it is destroyed after the window that uses it is
        // deleted in the same pass.
        PaletteRecorder recorder;
        AlarmListWindow *window = openWindow(values);
        window->list()->header()->setStyle(&recorder);
        window->list()->verticalScrollBar()->setStyle(&recorder);
        QVERIFY(window->list()->verticalScrollBar()->isVisible());
        // grab paints the whole window once, so each heading and scroll-bar draw is recorded.
        window->grab();
        palettes = recorder.palettes();
        delete window;
    }
    QVERIFY(drawnWith[0].size() >= 3); // two headings and the scroll bar
    // Equal cache keys, in the same order, mean both lists drew with the same palettes.
    QCOMPARE(drawnWith[1], drawnWith[0]);
}

void TestAlarmListWindow::propertiesTravelWithTheirRows()
{
    const QDateTime snooze(QDate(2026, 3, 2), QTime(9, 10));
    // The sound path holds a space, ";" and "!", and has to survive being stored with the alarm.
    const QList<Alarm> alarms{
        alarmOf("07:00!起床", AlarmDays::on(AlarmDays::kMondayToFriday)),
        alarmOf("08:00!喝水", {}, false, {}, "/home/a b/水;!.ogg"),
        alarmOf("09:00!会议", AlarmDays::on(AlarmDays::kWeekend), true, snooze),
        alarmOf("10:00!plain"),
    };
    QVERIFY(writeAlarms(m_ctx->store(), alarms));
    AlarmListWindow *window = openWindow();
    AlarmListView *list = window->list();
    QCOMPARE(list->count(), 4);
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(list->rowAlarm(row), alarms.at(row - 1));
    QCOMPARE(rows(window), (QStringList{"07:00|起床", "08:00|喝水", "09:00|会议", "10:00|plain"}));
    QVERIFY(list->rowOn(1) && !list->rowOn(2));
    QCOMPARE(list->rowNote(1), QStringLiteral("工作日"));
    QCOMPARE(list->rowNote(2), QString());
    QCOMPARE(list->rowNote(3), QStringLiteral("(稍后 09:10) 周末"));

    // Row 1 deleted: every other alarm keeps its own properties under its new number.
    clickRow(window, 1);
    clickButton(window, "bDel");
    // mid(1) drops the deleted first alarm; the properties follow their values to the new numbers.
    QCOMPARE(storedAlarms(), alarms.mid(1));
    QCOMPARE(m_ctx->app().alarms.items, alarms.mid(1));
    QCOMPARE(storedValues(), (QStringList{"08:00!喝水", "09:00!会议", "10:00!plain"}));

    // Modified, an alarm keeps its days and switch; a new time ends its snooze.
    window->SelectedIndex = 2;
    // After the delete, row 2 is 09:00!会议.
    emit list->DblClick();
    AlarmEditor *editor = window->modifyEditor();
    QVERIFY(editor);
    editor->timeBox()->setText(QStringLiteral("9:30"));
    editor->confirm();
    Alarm changed = alarms.at(2);
    changed.time = QStringLiteral("09:30");
    // The new time clears the snooze; the weekend days and the switch stay.
    changed.snoozeUntil = QDateTime();
    QCOMPARE(storedAlarms(), (QList<Alarm>{alarms.at(1), changed, alarms.at(3)}));
    QCOMPARE(list->rowNote(2), QStringLiteral("周末"));

    // A fresh window over a fresh store shows the same.
    delete window;
    m_ctx->restart();
    window = openWindow();
    QCOMPARE(window->list()->rowAlarm(1), alarms.at(1));
    QCOMPARE(window->list()->rowAlarm(2), changed);
}

void TestAlarmListWindow::twinsKeepTheirOwnProperties_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("editedOnDisk"); // an alarm added to the file by hand meanwhile
    QTest::newRow("first twin") << 1 << false;
    QTest::newRow("second twin") << 2 << false;
    QTest::newRow("first twin, file edited meanwhile") << 1 << true;
    QTest::newRow("second twin, file edited meanwhile") << 2 << true;
}

void TestAlarmListWindow::twinsKeepTheirOwnProperties()
{
    QFETCH(int, deleted);
    QFETCH(bool, editedOnDisk);
    const QList<Alarm> twins{
        alarmOf("07:00!同样", AlarmDays::on(AlarmDays::kMondayToFriday), false),
        alarmOf("07:00!同样"),
    };
    QVERIFY(writeAlarms(m_ctx->store(), twins));
    AlarmListWindow *window = openWindow();
    const Alarm byHand = alarmOf("12:00!by hand", AlarmDays::on(AlarmDays::kWeekend));
    if (editedOnDisk) {
        SettingsStore disk(m_ctx->settingsFile());
        // The extra alarm is written through a separate store on the file, behind the window's
        // back.
        QVERIFY(writeAlarms(disk, twins + QList<Alarm>{byHand}));
    }
    clickRow(window, deleted);
    clickButton(window, "bDel");

    // Deleting twin 1 keeps twins[1], and deleting twin 2 keeps twins[0]; only their properties
    // tell them apart.
    QList<Alarm> expected{twins.at(2 - deleted)};
    if (editedOnDisk)
        expected.append(byHand);
    // byHand has to stay after the remaining twin, so the delete did not overwrite a section that
    // changed meanwhile.
    QCOMPARE(storedAlarms(), expected);
    QCOMPARE(m_ctx->app().alarms.items, expected);
    QCOMPARE(window->list()->rowAlarm(1), twins.at(2 - deleted));
    QCOMPARE(window->list()->count(), expected.size());
}

void TestAlarmListWindow::switchingStoresAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click on the box") << "click";
    QTest::newRow("Space on the row") << "space";
    QTest::newRow("Space with the message current") << "space on the message";
}

void TestAlarmListWindow::switchingStoresAtOnce()
{
    QFETCH(QString, how);
    const QDateTime snooze(QDate(2026, 3, 2), QTime(9, 10));
    // Row 2 is 07:00!a, on and snoozed to 09:10.
    QVERIFY(
        writeAlarms(m_ctx->store(), {alarmOf("08:00!b"), alarmOf("07:00!a", {}, true, snooze)}));
    AlarmListWindow *window = openWindow();
    AlarmListView *list = window->list();
    auto switchRow2 = [&] {
        if (how == QLatin1String("click")) {
            // Clicks the box at the point worked out from the style.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, checkBoxPoint(window, 2));
        } else {
            clickRow(window, 2);
            if (how == QLatin1String("space on the message"))
                list->setCurrentItem(list->topLevelItem(1), 1);
            QTest::keyClick(list, Qt::Key_Space);
        }
    };

    switchRow2();
    QTRY_VERIFY(!list->rowOn(2));
    // Polled until the file shows row 2 off, as it should straight after the switch.
    QTRY_COMPARE(storedAlarms(), (QList<Alarm>{alarmOf("08:00!b"), alarmOf("07:00!a", {}, false)}));
    QCOMPARE(window->SelectedIndex, 2);
    QCOMPARE(list->rowText(2), QStringLiteral("07:00")); // in its place, with its text
    QCOMPARE(list->rowNote(2), QString());               // its snooze is gone with it
    // The scheduler's table knows at once: neither the snooze nor the alarm's minute rings.
    const QList<Alarm> &table = m_ctx->app().alarms.items;
    // With row 2 off, neither 09:10 today nor 07:00 the next day rings, while row 1's 08:00 the
    // next day does.
    QVERIFY(!firstRingingAlarm(table, snooze));
    QVERIFY(!firstRingingAlarm(table, QDateTime(QDate(2026, 3, 3), QTime(7, 0))));
    QVERIFY(firstRingingAlarm(table, QDateTime(QDate(2026, 3, 3), QTime(8, 0))));

    switchRow2();
    QTRY_VERIFY(list->rowOn(2));
    QTRY_COMPARE(storedAlarms(), (QList<Alarm>{alarmOf("08:00!b"), alarmOf("07:00!a")}));
    QVERIFY(
        firstRingingAlarm(m_ctx->app().alarms.items, QDateTime(QDate(2026, 3, 3), QTime(7, 0))));
    // Switched back on, no "off" is left in the file.
    QVERIFY(!fileBytes().contains("off"));
}

void TestAlarmListWindow::noteTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QTime>("snoozedTo"); // invalid: not snoozed
    QTest::addColumn<QString>("expected");
    // Each case is added twice, once for each language.
    const struct
    {
        const char *name;
        const char *days;
        QTime snooze;
        const char *zh;
        const char *en;
    } rows[] = {
        {"every day", "daily", {}, "", ""},
        {"Monday to Friday", "mon-fri", {}, "工作日", "Weekdays"},
        {"the weekend", "sat,sun", {}, "周末", "Weekends"},
        {"chosen days", "mon,wed", {}, "周一 周三", "Mon Wed"},
        {"six days", "tue-sun", {}, "周二 周三 周四 周五 周六 周日", "Tue Wed Thu Fri Sat Sun"},
        {"a date this year", "2026-12-24", {}, "12月24日", "Dec 24"},
        {"a date next year", "2027-01-05", {}, "2027年1月5日", "Jan 5, 2027"},
        {"snoozed", "daily", QTime(7, 15), "(稍后 07:15)", "(snoozed to 07:15)"},
        {"snoozed on weekdays", "mon-fri", QTime(0, 5), "(稍后 00:05) 工作日",
         "(snoozed to 00:05) Weekdays"},
    };
    for (const auto &row : rows) {
        QTest::addRow("zh, %s", row.name) << "zh" << row.days << row.snooze << row.zh;
        QTest::addRow("en, %s", row.name) << "en" << row.days << row.snooze << row.en;
    }
}

void TestAlarmListWindow::noteTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, days);
    QFETCH(QTime, snoozedTo);
    QFETCH(QString, expected);
    QTranslator english;
    if (language == QLatin1String("en")) {
        // Fails the case if the English translation cannot be loaded from the :/i18n resources.
        QVERIFY(english.load(QLocale(QLocale::English), QStringLiteral("tolvane"),
                             QStringLiteral("_"), QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&english));
    }
    // With this fixed day, a date in the same year shows without its year, and one in the next
    // year shows with it.
    const QDate today(2026, 12, 14);
    Alarm alarm = alarmOf("07:05!x", *AlarmDays::fromText(days));
    if (snoozedTo.isValid())
        alarm.snoozeUntil = QDateTime(today.addDays(snoozedTo.hour() < 7 ? 1 : 0), snoozedTo);
    const QString note = alarmrule::noteText(alarm, today);
    // Removed before the comparison, so a failing QCOMPARE, which returns, cannot leave English
    // texts installed for later cases.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(note, expected);
}

void TestAlarmListWindow::offRowsAreDimmed()
{
    // The same message in all three rows, so only the switch and the selection can change the
    // greys.
    QVERIFY(writeAlarms(m_ctx->store(),
                        {alarmOf("07:00!同样的字"), alarmOf("07:00!同样的字", {}, false),
                         alarmOf("08:00!同样的字")}));
    AlarmListWindow *window = openWindow();
    AlarmListView *list = window->list();
    // The message cell of a row, where only its text draws.
    auto message = [&](int row) {
        const QRect r = list->rowRect(row);
        // A 60-pixel strip starting 4 pixels into the message column, inset by one pixel at the
        // row's top and bottom.
        return QRect(list->columnWidth(0) + 4, r.top() + 1, 60, r.height() - 2);
    };
    auto greys = [&](int row) {
        return greyRange(list->viewport()->grab().toImage(), message(row));
    };

    // Row 3 is selected, so rows 1 and 2 show on the ground: black text, and grey.
    list->showCurrentRow(3);
    const auto [onDark, onLight] = greys(1);
    const auto [offDark, offLight] = greys(2);
    // On text must go darker than 60. The off text's darkest grey must be over 100 and at least 40
    // below the lightest grey of the on row.
    QVERIFY2(onDark < 60, qPrintable(QString::number(onDark)));
    QVERIFY2(offDark > 100 && offDark < onLight - 40, qPrintable(QString::number(offDark)));

    // Selected, the on row's text is the highlight's white, the off row's a dimmer shade.
    list->showCurrentRow(1);
    // Only the lightest grey is taken here: the selected text on the highlight.
    const int onSelected = greys(1).second;
    list->showCurrentRow(2);
    const auto [offSelectedDark, offSelected] = greys(2);
    const QString seen =
        QStringLiteral("%1 %2 %3").arg(onSelected).arg(offSelected).arg(offSelectedDark);
    QVERIFY2(onSelected > 200, qPrintable(seen));
    // The off row's text must be at least 20 dimmer than the on row's and still stand 40 above its
    // own darkest grey.
    QVERIFY2(offSelected < onSelected - 20 && offSelected > offSelectedDark + 40, qPrintable(seen));
}

void TestAlarmListWindow::rowPictures_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QIcon::Mode>("mode"); // how the style shows the bell
    QTest::newRow("on: the bell as drawn") << true << QIcon::Normal;
    QTest::newRow("off: the bell dimmed") << false << QIcon::Disabled;
}

// Each row shows the bell of the image list at its own size in its first cell, on the list's
// ground; an alarm that is off shows it dimmed, as the style dims pictures.
void TestAlarmListWindow::rowPictures()
{
    QFETCH(bool, on);
    QFETCH(QIcon::Mode, mode);
    // Row 1 is the row checked. Making row 2 current draws row 1 unselected, on the list's ground.
    QVERIFY(writeAlarms(m_ctx->store(), {alarmOf("07:00!起床", {}, on), alarmOf("08:00!")}));
    AlarmListView *list = openWindow()->list();
    list->showCurrentRow(2);
    // The dimmed reference is made by the application style from the default palette.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    const QPixmap bell = pictures::bell();
    QImage expected(bell.size(), QImage::Format_ARGB32_Premultiplied);
    // Filled with the ground colour first, so the bell's transparent parts match the grabbed cell.
    expected.fill(QColor(0xEF, 0xF4, 0xFC));
    {
        QPainter p(&expected);
        p.drawPixmap(0, 0,
                     mode == QIcon::Normal
                         ? bell
                         : QApplication::style()->generatedIconPixmap(mode, bell, &option));
    }
    // Only row 1's first column is grabbed.
    const QImage cell = list->viewport()
                            ->grab(list->rowRect(1).intersected(
                                QRect(0, 0, list->columnWidth(0), list->viewport()->height())))
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool found = false;
    // The reference slides over every position in the cell, and one exact match anywhere passes;
    // the bell's offset within the cell is not fixed.
    for (int y = 0; !found && y + expected.height() <= cell.height(); ++y)
        for (int x = 0; !found && x + expected.width() <= cell.width(); ++x)
            found = cell.copy(x, y, expected.width(), expected.height()) == expected;
    QVERIFY(found);
}

void TestAlarmListWindow::followsChangesMadeElsewhere()
{
    // Ten seconds before a once-only alarm set for 07:05 on the same day.
    m_time->set(QDateTime(QDate(2026, 12, 14), QTime(7, 4, 50)));
    QVERIFY(
        writeAlarms(m_ctx->store(), {alarmOf("07:05!起床", AlarmDays::once(QDate(2026, 12, 14)))}));
    Application app(m_ctx->app());
    app.load();
    QTest::mouseDClick(&app.clock(), Qt::LeftButton, {}, QPoint(48, 70));
    AlarmListWindow *window = app.alarmList();
    QVERIFY(window);
    AlarmListView *list = window->list();
    QVERIFY(list->rowOn(1));
    QCOMPARE(list->rowNote(1), QStringLiteral("12月14日"));

    // The modify editor is open on it meanwhile.
    window->SelectedIndex = 1;
    emit list->DblClick();
    QVERIFY(window->modifyEditor());

    // The once-only alarm rings and is switched off; the open list shows it off.
    m_time->setTime(QTime(7, 5, 10));
    // The clock's timer tick is fired directly, after time has moved past 07:05.
    app.clock().Timer1_Timer();
    QVERIFY(app.alarmAlert() && app.alarmAlert()->isVisible());
    // The ring switches the alarm off, and the open list shows it at once with its time unchanged.
    QVERIFY(!list->rowOn(1));
    QCOMPARE(list->rowText(1), QStringLiteral("07:05"));

    // Snoozed from the alert (or the command line, which comes the same way): the list says
    // when it comes back.
    QVERIFY(app.snoozeAlarm());
    QCOMPARE(list->rowNote(1), QStringLiteral("(稍后 07:15) 12月14日"));
    QCOMPARE(list->rowAlarm(1).snoozeUntil, QDateTime(QDate(2026, 12, 14), QTime(7, 15)));
    // The editor confirmed as it was opened keeps what the scheduler stored since.
    window->modifyEditor()->confirm();
    const Alarm stored = storedAlarms().value(0);
    // The snooze, the off switch and the once-only day stored by the scheduler all survive the
    // editor's confirm.
    QCOMPARE(stored.snoozeUntil, QDateTime(QDate(2026, 12, 14), QTime(7, 15)));
    QVERIFY(!stored.on);
    QCOMPARE(stored.days, AlarmDays::once(QDate(2026, 12, 14)));
}

// QTEST_MAIN makes the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(TestAlarmListWindow)
#include "tst_AlarmListWindow.moc"
