/*
 * Drives the alarm editor through QTest key and mouse events. A fake clock is stopped at 07:05:30
 * on a Monday, a temporary home holds the settings, and a hook records every message box instead
 * of showing it. Each test opens an editor parented to an owner widget, acts on its controls, and
 * then checks three things: the alarm carried by confirmed(), the messages recorded, and whether
 * the editor is still shown. Alarms already in the context are built by stored() from the
 * properties-then-value form the store writes, so the collision and modify checks start from the
 * same alarms a loaded file would give.
 */
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "alarms/AlarmEditor.h"
#include "core/AlarmSection.h"
#include "core/AppContext.h"
#include "widgets/FileChooser.h"
#include "widgets/MessageBox.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The alarm editor: the time box's filter, the days and the sound, the checks on confirming, the
// two modes.
class TestAlarmEditor : public QObject
{
    Q_OBJECT

private slots:
    // Every test function, and every data row, gets a fresh clock, home and owner, so nothing
    // carries over between them.
    void init();
    void cleanup();

    void layout();
    void confirmedTimes_data();
    void confirmedTimes();
    void timeBoxFilter_data();
    void timeBoxFilter();
    void caretReturnsToWhereTheLastChangeLeftIt();
    void proposedTime_data();
    void proposedTime();
    void duplicateTimeRefusedInAddModeOnly();
    void messageKeptAsTyped();
    void selectOnFocus();
    void enterConfirmsEscCancels();
    void boxesAreNamedForScreenReaders();
    void daysChoice_data();
    void daysChoice();
    void onceDate_data();
    void onceDate();
    void collisionsInAddMode_data();
    void collisionsInAddMode();
    void modifyKeepsWhatIsNotEdited_data();
    void modifyKeepsWhatIsNotEdited();
    void soundChosenAndReset();
    void keyboardReachesTheDaysAndTheSound();
    void togglesShowWhetherTheyAreOn();

private:
    // A new editor in add mode, owned by m_owner.
    AlarmEditor *openEditor();
    // Replaces the time box's text by typing.
    void typeTime(AlarmEditor *editor, const QString &text);
    // The alarm of the n-th confirmed() a spy saw.
    static Alarm confirmedAlarm(const QSignalSpy &spy, int n = 0);

    // Made first in init and reset last in cleanup, so the editor and the context never outlive
    // the clock they read.
    std::unique_ptr<FakeTimeSource> m_time;
    std::unique_ptr<ContextFixture> m_ctx;
    // The parent of every editor the tests open, so resetting it deletes any editor left open.
    std::unique_ptr<QWidget> m_owner;
    // The texts of the message boxes shown since init, in order.
    QStringList m_messages;
};

namespace {

using Choice = AlarmEditor::DaysChoice;

// An alarm as the store writes it: properties, then its value ("days=mon-fri!07:00!起床").
Alarm stored(const QString &text)
{
    // The first "!" ends the properties: "!07:30!起床" has none, and the value is everything after
    // it.
    const qsizetype bang = text.indexOf(QLatin1Char('!'));
    Alarm alarm = Alarm::fromValue(text.mid(bang + 1));
    // The properties are applied after the value is parsed, so they are laid over what fromValue
    // set.
    applyAlarmProperties(alarm, QStringView(text).left(bang));
    return alarm;
}

} // namespace

void TestAlarmEditor::init()
{
    // The seconds matter here: at 07:05:30 the minute 07:05 has already begun, so the editor
    // proposes 7:06.
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 3, 2), QTime(7, 5, 30)));
    m_ctx = std::make_unique<ContextFixture>();
    m_owner = std::make_unique<QWidget>();
    m_messages.clear();
    // Every box must carry the one title; only its text is kept for the tests to compare.
    MessageBox::setTestHook([this](const QString &text, const QString &title) {
        QCOMPARE(title, QStringLiteral("提示"));
        m_messages.append(text);
    });
}

void TestAlarmEditor::cleanup()
{
    MessageBox::setTestHook(nullptr);
    m_owner.reset(); // takes any editor still open with it
    // The context goes before the clock it may read, the reverse of the order in which init made
    // them.
    m_ctx.reset();
    m_time.reset();
}

AlarmEditor *TestAlarmEditor::openEditor()
{
    auto *editor = new AlarmEditor(m_ctx->app(), m_owner.get());
    // Add mode: the time box starts with the next minute, and the editor is window-modal.
    editor->openForAdd();
    return editor;
}

Alarm TestAlarmEditor::confirmedAlarm(const QSignalSpy &spy, int n)
{
    // The first argument of the n-th emission, read back as an Alarm through QVariant.
    return spy.at(n).at(0).value<Alarm>();
}

void TestAlarmEditor::typeTime(AlarmEditor *editor, const QString &text)
{
    // Clearing first leaves the filter nothing to merge with, and keyClicks sends each character
    // through the box's key handling as a user's typing would.
    editor->timeBox()->clear();
    QTest::keyClicks(editor->timeBox(), text);
}

void TestAlarmEditor::layout()
{
    // The owner is placed in a corner and shown, so the centring check below can tell the editor
    // apart from a dialog placed over its parent.
    m_owner->setGeometry(20, 20, 200, 150);
    m_owner->show();
    AlarmEditor *editor = openEditor();
    QCOMPARE(editor->objectName(), QStringLiteral("frmAddAlm"));
    // The design's dialog grows downwards by the rows of the days and the sound.
    QCOMPARE(editor->size(), QSize(283, 266));
    // The frame fills the whole dialog.
    QCOMPARE(editor->frame()->geometry(), editor->rect());
    // Centred on the screen, not over the list window as a dialog would be by default.
    QCOMPARE(editor->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    QVERIFY(editor->windowFlags() & Qt::FramelessWindowHint);
    // Add mode blocks the owner window; modify mode, checked in another test, does not.
    QCOMPARE(editor->windowModality(), Qt::WindowModal);
    QCOMPARE(editor->frame()->Caption(), QStringLiteral("添加闹钟"));
    // Geometries are pinned to the pixel, so any layout change shows up here.
    QCOMPARE(editor->timeBox()->geometry(), QRect(72, 36, 183, 21));
    QCOMPARE(editor->timeBox()->toolTip(), QStringLiteral("时分用\":\"分隔"));
    QCOMPARE(editor->messageBox()->geometry(), QRect(72, 70, 183, 67));
    QCOMPARE(editor->confirmButton()->Caption(), QStringLiteral("添加"));
    QCOMPARE(editor->confirmButton()->geometry(), QRect(58, 142, 80, 22));
    QCOMPARE(editor->cancelButton()->Caption(), QStringLiteral("取消"));
    QCOMPARE(editor->cancelButton()->geometry(), QRect(146, 142, 80, 22));
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("时间设置:"));
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("提示信息:"));

    // Below the buttons: the days choice, the day toggles (or the date) and the sound.
    const QList<std::pair<QWidget *, QRect>> rows{
        {editor->daysButton(Choice::EveryDay), QRect(12, 178, 64, 22)},
        {editor->daysButton(Choice::Once), QRect(207, 178, 64, 22)},
        {editor->dayToggle(1), QRect(12, 205, 36, 22)},
        {editor->dayToggle(7), QRect(234, 205, 36, 22)},
        {editor->dateBox(), QRect(72, 205, 120, 21)},
        {editor->soundBox(), QRect(72, 234, 119, 21)},
        {editor->soundBrowseButton(), QRect(193, 234, 25, 21)},
        {editor->soundDefaultButton(), QRect(220, 234, 51, 21)},
    };
    // Each listed control sits at its fixed place; the toggles for days 2 to 6 and the middle
    // choice buttons are not pinned.
    for (const auto &[control, geometry] : rows)
        QCOMPARE(control->geometry(), geometry);
    const QStringList captions{"每天", "工作日", "选择…", "仅一次"};
    // Choice(i) relies on the enum's order: every day, weekdays, chosen, once.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(editor->daysButton(Choice(i))->Caption(), captions.at(i));
    QCOMPARE(editor->dayToggle(1)->Caption(), QStringLiteral("一"));
    QCOMPARE(editor->dayToggle(7)->Caption(), QStringLiteral("日"));
    QCOMPARE(editor->soundBox()->placeholderText(), QStringLiteral("默认声音"));
    // A new alarm rings every day: the toggles and the date show only for their choice.
    QCOMPARE(editor->daysChoice(), Choice::EveryDay);
    QVERIFY(editor->daysButton(Choice::EveryDay)->Value());
    QVERIFY(!editor->dayToggle(1)->isVisible());
    QVERIFY(!editor->dateBox()->isVisible());
}

void TestAlarmEditor::confirmedTimes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused with "时间格式错误"
    // Single-digit hours and minutes are padded when the time is confirmed: 7:5 is stored as
    // 07:05.
    QTest::newRow("7:5") << "7:5"
                         << "07:05";
    QTest::newRow("07:5") << "07:5"
                          << "07:05";
    QTest::newRow("7:05") << "7:05"
                          << "07:05";
    QTest::newRow("00:00") << "00:00"
                           << "00:00";
    QTest::newRow("23:59") << "23:59"
                           << "23:59";
    // Only hours 0 to 23 and minutes 0 to 59 are accepted, each part one or two digits, with
    // exactly one colon.
    QTest::newRow("hour 24") << "24:00"
                             << "";
    QTest::newRow("minute 60") << "12:60"
                               << "";
    QTest::newRow("three-digit hour") << "123:4"
                                      << "";
    QTest::newRow("three-digit minute") << "12:345"
                                        << "";
    QTest::newRow("no colon") << "1230"
                              << "";
    QTest::newRow("no hour") << ":30"
                             << "";
    QTest::newRow("no minute") << "12:"
                               << "";
    QTest::newRow("second colon") << "1:2:3"
                                  << "";
    // An empty box is refused with the same message as a malformed time.
    QTest::newRow("empty") << ""
                           << "";
}

void TestAlarmEditor::confirmedTimes()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The QPointer turns null when a confirmed editor deletes itself, which QTRY_VERIFY waits for.
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    typeTime(editor, typed);
    // The typed text reaches the box unfiltered, so what follows tests confirming, not the filter.
    QCOMPARE(editor->timeBox()->text(), typed);
    QTest::mouseClick(editor->confirmButton(), Qt::LeftButton);
    if (stored.isEmpty()) {
        QCOMPARE(m_messages, QStringList{QStringLiteral("时间格式错误")});
        QCOMPARE(confirmed.size(), 0);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->timeBox()->text(), typed); // input unchanged
    } else {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmedAlarm(confirmed).time, stored);
        QTRY_VERIFY(!editor); // closed and gone
    }
}

void TestAlarmEditor::timeBoxFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("result");
    // The columns are the text already in the box, the text typed or pasted, and the box
    // afterwards. Only ASCII digits and colons survive, whether they come keystroke by keystroke
    // or in one paste.
    QTest::newRow("typed letters go at once") << ""
                                              << "12a:3b0" << false << "12:30";
    QTest::newRow("pasted letters go") << ""
                                       << "12a:3b0" << true << "12:30";
    QTest::newRow("pasted run of letters") << ""
                                           << "ab1c2:x3y0z" << true << "12:30";
    // Full-width digits are dropped even though they are digits: only "2", ":" and "3" remain.
    QTest::newRow("full-width digits, Chinese, spaces")
        << "" << QStringLiteral("１2 点:3０分") << true << "2:3";
    // The box holds six characters at most, so the seventh keystroke is dropped and 12:305 stays,
    // although it is not a valid time.
    QTest::newRow("a seventh character is refused") << ""
                                                    << "12:3055" << false << "12:305";
    // A paste that would pass six characters is refused whole, not cut: "7:" plus seven digits
    // leaves "7:" as it was.
    QTest::newRow("a paste past six is refused") << "7:"
                                                 << "1234567" << true << "7:";
}

void TestAlarmEditor::timeBoxFilter()
{
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(bool, pasted);
    QFETCH(QString, result);
    AlarmEditor *editor = openEditor();
    QLineEdit *box = editor->timeBox();
    typeTime(editor, start);
    if (pasted) {
        // Pasting through the clipboard delivers the text in one piece, unlike keyClicks.
        QGuiApplication::clipboard()->setText(input);
        box->paste();
    } else {
        QTest::keyClicks(box, input);
    }
    QCOMPARE(box->text(), result);
}

void TestAlarmEditor::caretReturnsToWhereTheLastChangeLeftIt()
{
    AlarmEditor *editor = openEditor();
    QLineEdit *box = editor->timeBox();
    typeTime(editor, QStringLiteral("12"));
    // LastSelStart records where the last accepted change left the caret.
    QCOMPARE(editor->LastSelStart, 2);
    // A refused letter leaves both the text and the caret as they were.
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(box->cursorPosition(), 2);

    // Moving the caret is no change: a refused letter sends it back to where typing left it.
    typeTime(editor, QStringLiteral("1230"));
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Z);
    QCOMPARE(box->text(), QStringLiteral("1230"));
    // The caret that was moved to 2 goes back to 4, the end of "1230", where the typing left it.
    QCOMPARE(box->cursorPosition(), 4);
}

void TestAlarmEditor::proposedTime_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("proposed");
    // The proposal is the minute after now, with the seconds dropped and no leading zero on the
    // hour: 07:05:59 gives 7:06.
    QTest::newRow("7:05 proposes 7:06") << QTime(7, 5, 59) << "7:06";
    QTest::newRow("13:08 proposes 13:09") << QTime(13, 8) << "13:09";
    // Minute 59 carries into the next hour.
    QTest::newRow("minute 59 carries") << QTime(7, 59) << "8:00";
    // 23:59 wraps round to 0:00.
    QTest::newRow("23:59 carries into 0:00") << QTime(23, 59, 30) << "0:00";
}

void TestAlarmEditor::proposedTime()
{
    QFETCH(QTime, now);
    QFETCH(QString, proposed);
    // Only the time of day moves; the fake date stays the same.
    m_time->setTime(now);
    AlarmEditor *editor = openEditor();
    QCOMPARE(editor->timeBox()->text(), proposed);
    // What is proposed is always a time the editor accepts.
    QSignalSpy confirmed(editor, &AlarmEditor::confirmed);
    // Calling confirm() directly skips the button, so only whether the time is accepted is tested.
    editor->confirm();
    QCOMPARE(confirmed.size(), 1);
}

void TestAlarmEditor::duplicateTimeRefusedInAddModeOnly()
{
    // Two alarms that ring every day; the second one's message contains "7:31" as plain text.
    m_ctx->app().alarms.items = {stored("!07:30!起床"), stored("!08:00!提醒 7:31")};
    QPointer<AlarmEditor> add = openEditor();
    QSignalSpy added(add.data(), &AlarmEditor::confirmed);
    typeTime(add, QStringLiteral("7:30"));
    add->confirm();
    // In add mode a time already taken is refused, and the editor stays open for another try.
    QCOMPARE(m_messages, QStringList{QStringLiteral("这个时间已经设置过闹钟了!")});
    QVERIFY(add && add->isVisible());
    QCOMPARE(added.size(), 0);
    // A time that only shows up inside a message is free.
    typeTime(add, QStringLiteral("7:31"));
    add->confirm();
    QCOMPARE(added.size(), 1);

    m_messages.clear();
    // Modify mode opens on an existing alarm and takes over its time, its message and its own
    // captions.
    auto *modify = new AlarmEditor(m_ctx->app(), m_owner.get());
    modify->openForModify(stored("!08:00!提醒"));
    // Not modal, unlike add mode.
    QCOMPARE(modify->windowModality(), Qt::NonModal);
    QCOMPARE(modify->frame()->Caption(), QStringLiteral("修改闹钟"));
    QCOMPARE(modify->confirmButton()->Caption(), QStringLiteral("确定"));
    // The stored time is shown as stored, with its leading zero.
    QCOMPARE(modify->timeBox()->text(), QStringLiteral("08:00"));
    QCOMPARE(modify->messageBox()->text(), QStringLiteral("提醒"));
    QSignalSpy modified(modify, &AlarmEditor::confirmed);
    // 7:30 belongs to the first alarm, yet modify mode confirms it without a message.
    typeTime(modify, QStringLiteral("7:30"));
    modify->confirm();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(modified.size(), 1);
    // The time is padded on the way out: 7:30 is confirmed as 07:30.
    QCOMPARE(confirmedAlarm(modified).time, QStringLiteral("07:30"));
}

void TestAlarmEditor::messageKeptAsTyped()
{
    AlarmEditor *editor = openEditor();
    QSignalSpy confirmed(editor, &AlarmEditor::confirmed);
    editor->confirm();
    // Confirmed without touching the box, the default message comes back with its trailing CR LF.
    QCOMPARE(confirmedAlarm(confirmed).message, QStringLiteral("在此添加提示信息。\r\n"));

    editor = openEditor();
    QSignalSpy emptyConfirmed(editor, &AlarmEditor::confirmed);
    editor->messageBox()->clear();
    editor->confirm();
    QCOMPARE(emptyConfirmed.size(), 1);
    // An empty message is accepted, not refused.
    QCOMPARE(confirmedAlarm(emptyConfirmed).message, QString());

    // A stored message of any length comes back whole in modify mode.
    const QString longMessage(100000, QChar(u'长'));
    editor = new AlarmEditor(m_ctx->app(), m_owner.get());
    // fromValue splits at the first "!": the time is 07:30 and the message is all 100000
    // characters.
    editor->openForModify(Alarm::fromValue(QStringLiteral("07:30!") + longMessage));
    QSignalSpy modified(editor, &AlarmEditor::confirmed);
    editor->confirm();
    // The message is compared whole, so a box that cut long text would fail here.
    QCOMPARE(confirmedAlarm(modified).message, longMessage);
}

void TestAlarmEditor::selectOnFocus()
{
    AlarmEditor *editor = openEditor();
    // Focus and selection settle only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(editor->focusWidget(), editor->timeBox());
    // Opening selects the whole proposed time, so typing replaces it.
    QCOMPARE(editor->timeBox()->selectedText(), editor->timeBox()->text());

    // The message box: a click into it selects the whole default text, typing replaces it.
    QLineEdit *message = editor->messageBox();
    // A click at (20, 10) lands inside the box.
    QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(editor->focusWidget(), message);
    QCOMPARE(message->selectedText(), message->text());
    QTest::keyClicks(message, QStringLiteral("go"));
    QCOMPARE(message->text(), QStringLiteral("go"));

    // Tab back into the time box selects its text again.
    QTest::keyClick(message, Qt::Key_Backtab);
    QCOMPARE(editor->focusWidget(), editor->timeBox());
    QCOMPARE(editor->timeBox()->selectedText(), editor->timeBox()->text());
}

void TestAlarmEditor::enterConfirmsEscCancels()
{
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    typeTime(editor, QStringLiteral("9:1"));
    // Return in the time box confirms with the padded time.
    QTest::keyClick(editor->timeBox(), Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmedAlarm(confirmed).time, QStringLiteral("09:01"));
    // Confirming closes the editor and deletes it.
    QTRY_VERIFY(!editor);

    editor = openEditor();
    QSignalSpy cancelled(editor.data(), &AlarmEditor::confirmed);
    // Escape from the message box closes the editor without emitting confirmed().
    QTest::keyClick(editor->messageBox(), Qt::Key_Escape);
    QTRY_VERIFY(!editor);
    QCOMPARE(cancelled.size(), 0);

    editor = openEditor();
    QSignalSpy cancelButton(editor.data(), &AlarmEditor::confirmed);
    // The cancel button closes it the same way.
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!editor);
    QCOMPARE(cancelButton.size(), 0);
}

void TestAlarmEditor::boxesAreNamedForScreenReaders()
{
    AlarmEditor *editor = openEditor();
    // Each box's accessible name is its label's text without the trailing colon.
    for (const auto &[box, name] : {std::pair{editor->timeBox(), QStringLiteral("时间设置")},
                                    std::pair{editor->messageBox(), QStringLiteral("提示信息")}}) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QCOMPARE(reader->text(QAccessible::Name), name);
    }
    // The new controls, whose captions are a single character or none, each by its name.
    editor->setDaysChoice(Choice::Chosen);
    // The names spell out what a one-character caption or a bare button leaves unsaid.
    const QList<std::pair<QWidget *, QString>> named{
        {editor->daysButton(Choice::Weekdays), "工作日"},
        {editor->dayToggle(1), "星期一"},
        {editor->dayToggle(7), "星期日"},
        {editor->dateBox(), "日期"},
        {editor->soundBox(), "闹钟声音"},
        {editor->soundBrowseButton(), "选择声音文件"},
        {editor->soundDefaultButton(), "使用默认声音"},
    };
    for (const auto &[control, name] : named) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), name);
    }
    // A toggle reports itself checkable and, because every day starts switched on, checked.
    QAccessibleInterface *monday = QAccessible::queryAccessibleInterface(editor->dayToggle(1));
    QVERIFY(monday->state().checkable);
    QVERIFY(monday->state().checked);
}

void TestAlarmEditor::daysChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("clicked"); // day toggles clicked after the choice
    QTest::addColumn<QString>("days");       // as stored; empty: refused
    // The every-day and weekdays rows need no toggle clicks; their days text follows from the
    // choice alone.
    QTest::newRow("every day") << int(Choice::EveryDay) << QList<int>{} << "daily";
    QTest::newRow("weekdays") << int(Choice::Weekdays) << QList<int>{} << "mon,tue,wed,thu,fri";
    // Choosing starts from the days the choice before stood for: every day.
    QTest::newRow("chosen: all seven are every day")
        << int(Choice::Chosen) << QList<int>{} << "daily";
    // All seven toggles start on, so the clicks switch days off: turning off 2, 4, 5, 6 and 7
    // leaves 1 and 3.
    QTest::newRow("chosen: Monday and Wednesday")
        << int(Choice::Chosen) << QList<int>{2, 4, 5, 6, 7} << "mon,wed";
    // Switching off 1 to 5 leaves 6 and 7.
    QTest::newRow("chosen: the weekend")
        << int(Choice::Chosen) << QList<int>{1, 2, 3, 4, 5} << "sat,sun";
    // Day 7 is clicked off and then on again, so 1 and 7 remain.
    QTest::newRow("chosen: a day clicked twice stays")
        << int(Choice::Chosen) << QList<int>{2, 3, 4, 5, 6, 7, 7} << "mon,sun";
    // With all seven switched off, confirming is refused.
    QTest::newRow("chosen: none is refused")
        << int(Choice::Chosen) << QList<int>{1, 2, 3, 4, 5, 6, 7} << "";
    // Once takes today's date by default, since 07:30 is still to come at 07:05:30.
    QTest::newRow("once: later today") << int(Choice::Once) << QList<int>{} << "2026-03-02";
}

void TestAlarmEditor::daysChoice()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, clicked);
    QFETCH(QString, days);
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    typeTime(editor, QStringLiteral("7:30"));
    // The button is clicked rather than calling setDaysChoice, so the click handling is what gets
    // tested.
    QTest::mouseClick(editor->daysButton(Choice(choice)), Qt::LeftButton);
    QCOMPARE(editor->daysChoice(), Choice(choice));
    for (int i = 0; i < 4; ++i) // one choice at a time
        QCOMPARE(editor->daysButton(Choice(i))->Value(), i == choice);
    for (int d = 1; d <= 7; ++d)
        QCOMPARE(editor->dayToggle(d)->isVisible(), choice == int(Choice::Chosen));
    QCOMPARE(editor->dateBox()->isVisible(), choice == int(Choice::Once));
    for (int day : clicked)
        QTest::mouseClick(editor->dayToggle(day), Qt::LeftButton);
    editor->confirm();
    if (days.isEmpty()) {
        QCOMPARE(m_messages, QStringList{QStringLiteral("请至少选择一天!")});
        QCOMPARE(confirmed.size(), 0);
        QVERIFY(editor && editor->isVisible());
        return;
    }
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(confirmed.size(), 1);
    // toText gives the days in their stored form.
    QCOMPARE(confirmedAlarm(confirmed).days.toText(), days);
    QCOMPARE(confirmedAlarm(confirmed).time, QStringLiteral("07:30"));
}

void TestAlarmEditor::onceDate_data()
{
    // Now is Monday 2026-03-02, 07:05:30.
    QTest::addColumn<QStringList>("times"); // typed one after another
    QTest::addColumn<QDate>("chosen");      // a date chosen in the box; invalid: none
    QTest::addColumn<QDate>("date");        // the alarm's date; invalid: refused
    // The default date is today while the typed minute is still to come, otherwise tomorrow. At
    // 07:05:30, 7:06 falls today, and 7:05, already begun, falls tomorrow.
    QTest::newRow("default: today, the time still to come")
        << QStringList{"7:06"} << QDate() << QDate(2026, 3, 2);
    QTest::newRow("default: tomorrow, this minute already begun")
        << QStringList{"7:05"} << QDate() << QDate(2026, 3, 3);
    // Typing 6:00 after 7:30 moves the default date on to tomorrow: the default follows every
    // change of the time.
    QTest::newRow("the default follows the time")
        << QStringList{"7:30", "6:00"} << QDate() << QDate(2026, 3, 3);
    // Once a date is chosen by hand, later times no longer move it.
    QTest::newRow("a chosen date stays when the time changes")
        << QStringList{"7:30", "6:00"} << QDate(2026, 12, 24) << QDate(2026, 12, 24);
    QTest::newRow("today, the time to come")
        << QStringList{"23:59"} << QDate(2026, 3, 2) << QDate(2026, 3, 2);
    // Today's date with a time that has already passed is refused.
    QTest::newRow("today, the time passed is refused")
        << QStringList{"7:00"} << QDate(2026, 3, 2) << QDate();
    // A date before today is refused whatever the time.
    QTest::newRow("a past date is refused") << QStringList{"23:59"} << QDate(2026, 3, 1) << QDate();
}

void TestAlarmEditor::onceDate()
{
    QFETCH(QStringList, times);
    QFETCH(QDate, chosen);
    QFETCH(QDate, date);
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    // Once is chosen before any typing, so the default date follows the first time typed.
    editor->setDaysChoice(Choice::Once);
    // takeFirst leaves only the times typed after a date may have been chosen.
    typeTime(editor, times.takeFirst());
    if (chosen.isValid())
        editor->dateBox()->setDate(chosen);
    for (const QString &time : std::as_const(times))
        typeTime(editor, time);
    QTest::mouseClick(editor->confirmButton(), Qt::LeftButton);
    if (!date.isValid()) {
        QCOMPARE(m_messages, QStringList{QStringLiteral("所选日期的这个时间已经过去了!")});
        QCOMPARE(confirmed.size(), 0);
        QVERIFY(editor && editor->isVisible());
        return;
    }
    QVERIFY(m_messages.isEmpty());
    // AlarmDays::once compares the date alone; the time is checked by other tests.
    QCOMPARE(confirmedAlarm(confirmed).days, AlarmDays::once(date));
}

void TestAlarmEditor::collisionsInAddMode_data()
{
    // Now is Monday 2026-03-02; Saturday 2026-03-07.
    QTest::addColumn<QString>("storedAlarm");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("refused");
    // A collision needs the same minute and at least one day both alarms can ring on; weekdays and
    // the weekend share none.
    QTest::newRow("weekdays beside weekends")
        << "days=sat,sun!07:00!周末" << int(Choice::Weekdays) << "7:00" << false;
    // Every day includes each weekday, so it collides.
    QTest::newRow("every day beside weekdays")
        << "days=mon-fri!07:00!上班" << int(Choice::EveryDay) << "7:00" << true;
    QTest::newRow("weekdays beside every day")
        << "!07:00!起床" << int(Choice::Weekdays) << "7:00" << true;
    // A Friday-only alarm shares Friday with weekdays.
    QTest::newRow("weekdays beside a Friday")
        << "days=fri!07:00!周五" << int(Choice::Weekdays) << "7:00" << true;
    // The one-time Saturday shares no day with weekdays.
    QTest::newRow("weekdays beside a Saturday once")
        << "days=2026-03-07!07:00!一次" << int(Choice::Weekdays) << "7:00" << false;
    // Once defaults to tomorrow for 7:00 because that minute has passed today; tomorrow is a
    // Tuesday, which the weekday alarm covers.
    QTest::newRow("once tomorrow beside weekdays")
        << "days=mon-fri!07:00!上班" << int(Choice::Once) << "7:00" << true;
    // An alarm that is switched off still holds its time.
    QTest::newRow("every day beside one switched off")
        << "off!07:00!关" << int(Choice::EveryDay) << "7:00" << true;
    // The same days at a different minute do not collide.
    QTest::newRow("every day beside another minute")
        << "!07:01!起床" << int(Choice::EveryDay) << "7:00" << false;
}

void TestAlarmEditor::collisionsInAddMode()
{
    QFETCH(QString, storedAlarm);
    QFETCH(int, choice);
    QFETCH(QString, time);
    QFETCH(bool, refused);
    m_ctx->app().alarms.items = {stored(storedAlarm)};
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    typeTime(editor, time);
    // The choice is made after the typing here, so a Once choice takes its default date from the
    // 7:00 already in the box.
    editor->setDaysChoice(Choice(choice));
    editor->confirm();
    QCOMPARE(m_messages,
             refused ? QStringList{QStringLiteral("这个时间已经设置过闹钟了!")} : QStringList{});
    QCOMPARE(confirmed.size(), refused ? 0 : 1);
    // A refused editor stays shown; an accepted one closes.
    QCOMPARE(editor->isVisible(), refused);
}

void TestAlarmEditor::modifyKeepsWhatIsNotEdited_data()
{
    QTest::addColumn<QString>("alarm");   // as stored
    QTest::addColumn<int>("choice");      // what the editor shows
    QTest::addColumn<QString>("newTime"); // typed before confirming; empty: none
    QTest::addColumn<bool>("refused");
    // Each row opens the editor on a stored alarm and changes only the message, plus the time
    // where one is given.
    QTest::newRow("every day") << "!07:00!a" << int(Choice::EveryDay) << "" << false;
    QTest::newRow("weekdays, switched off")
        << "days=mon-fri;off!07:00!a" << int(Choice::Weekdays) << "" << false;
    // The snooze and sound properties have no days control, yet they must come through unchanged.
    QTest::newRow("chosen days, snoozed, with a sound")
        << "days=mon,wed;snooze=2026-03-02T07:10:00+01:00;sound=/s/bell.ogg!07:00!a"
        << int(Choice::Chosen) << "" << false;
    // A new time drops the snooze, as the expected alarm below shows.
    QTest::newRow("chosen days, snoozed, another time")
        << "days=mon,wed;snooze=2026-03-02T07:10:00+01:00!07:00!a" << int(Choice::Chosen) << "08:00"
        << false;
    QTest::newRow("once, on a date to come")
        << "days=2026-12-24!07:00!a" << int(Choice::Once) << "" << false;
    // A one-day alarm that has rung keeps its day while only its message changes; given another
    // time it must get a day still to come.
    QTest::newRow("once, rung, kept")
        << "days=2026-03-01;off!07:00!a" << int(Choice::Once) << "" << false;
    // The rung date is before today, so 8:00 on it is already past and refused.
    QTest::newRow("once, rung, another time")
        << "days=2026-03-01;off!07:00!a" << int(Choice::Once) << "8:00" << true;
}

void TestAlarmEditor::modifyKeepsWhatIsNotEdited()
{
    QFETCH(QString, alarm);
    QFETCH(int, choice);
    QFETCH(QString, newTime);
    QFETCH(bool, refused);
    const Alarm before = stored(alarm);
    auto *editor = new AlarmEditor(m_ctx->app(), m_owner.get());
    editor->openForModify(before);
    QCOMPARE(editor->daysChoice(), Choice(choice));
    QCOMPARE(editor->soundBox()->text(), before.sound);
    // The date box shows a one-time alarm's own date, even one already past.
    if (before.days.kind == AlarmDays::Kind::Once)
        QCOMPARE(editor->dateBox()->date(), before.days.date);
    for (int d = 1; d <= 7; ++d)
        QCOMPARE(editor->dayToggle(d)->Value() && editor->dayToggle(d)->isVisible(),
                 choice == int(Choice::Chosen) && before.days.includes(QDate(2026, 3, 1 + d)));
    QSignalSpy confirmed(editor, &AlarmEditor::confirmed);
    if (!newTime.isEmpty())
        typeTime(editor, newTime);
    // The message is set directly; it is the one edit every row makes.
    editor->messageBox()->setText(QStringLiteral("b"));
    editor->confirm();
    QCOMPARE(confirmed.size(), refused ? 0 : 1);
    if (refused)
        return;
    // Everything but the message as it came, the switch included, and the snooze unless the
    // time changed.
    Alarm expected = before;
    expected.message = QStringLiteral("b");
    if (!newTime.isEmpty()) {
        // The accepted rows give the new time already padded, so the typed text is the expected
        // stored time.
        expected.time = newTime;
        expected.snoozeUntil = QDateTime();
    }
    // The whole alarm is compared, so the switch, sound, days and snooze must all come back as
    // they went in.
    QCOMPARE(confirmedAlarm(confirmed), expected);
}

void TestAlarmEditor::soundChosenAndReset()
{
    // The sounds folder under the home, which is also the program folder.
    const QString bell = m_ctx->path() + QLatin1String("/sounds/bell.ogg");
    QDir().mkpath(m_ctx->path() + QLatin1String("/sounds"));
    // An empty file is enough, since only its path is chosen.
    QVERIFY(QFile(bell).open(QIODevice::WriteOnly));

    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    QCOMPARE(editor->soundBox()->text(), QString()); // the program's sound

    // The chooser starts in the program's sounds; cancelling it changes nothing.
    QTest::mouseClick(editor->soundBrowseButton(), Qt::LeftButton);
    // The chooser that the browse click opened, looked up through FileChooser.
    QFileDialog *chooser = FileChooser::openDialog(editor);
    QVERIFY(chooser && chooser->isVisible());
    // Canonical paths make a symlinked temporary folder still compare equal.
    QCOMPARE(QDir(chooser->directory()).canonicalPath(),
             QDir(m_ctx->path() + QLatin1String("/sounds")).canonicalPath());
    chooser->reject();
    QCOMPARE(editor->soundBox()->text(), QString());

    QTest::mouseClick(editor->soundBrowseButton(), Qt::LeftButton);
    chooser = FileChooser::openDialog(editor);
    QVERIFY(chooser);
    chooser->selectFile(bell);
    // Accepting the selection puts the file's full path into the sound box.
    static_cast<QDialog *>(chooser)->accept();
    QCOMPARE(editor->soundBox()->text(), bell);
    // The editor is still open, and Enter still confirms: the alarm keeps its sound.
    QVERIFY(editor->isVisible());
    // Return in the sound box confirms the alarm.
    QTest::keyClick(editor->soundBox(), Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmedAlarm(confirmed).sound, bell);

    // "默认" goes back to the program's sound.
    auto *modify = new AlarmEditor(m_ctx->app(), m_owner.get());
    modify->openForModify(confirmedAlarm(confirmed));
    QCOMPARE(modify->soundBox()->text(), bell);
    QTest::mouseClick(modify->soundDefaultButton(), Qt::LeftButton);
    QCOMPARE(modify->soundBox()->text(), QString());
    QSignalSpy modified(modify, &AlarmEditor::confirmed);
    modify->confirm();
    // An empty sound stands for the program's own sound, as the box showed at the start.
    QCOMPARE(confirmedAlarm(modified).sound, QString());
}

void TestAlarmEditor::keyboardReachesTheDaysAndTheSound()
{
    QPointer<AlarmEditor> editor = openEditor();
    // The tab order is exercised only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    QCOMPARE(editor->focusWidget(), editor->timeBox());
    // Tab goes down the rows: time, message, the buttons, the days, the sound.
    QList<QWidget *> reached;
    // Twelve presses, of which the first eleven are compared. The order ends back at the time box,
    // so the hidden day toggles and date box are skipped.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    const QList<QWidget *> order{editor->messageBox(),
                                 editor->confirmButton(),
                                 editor->cancelButton(),
                                 editor->daysButton(Choice::EveryDay),
                                 editor->daysButton(Choice::Weekdays),
                                 editor->daysButton(Choice::Chosen),
                                 editor->daysButton(Choice::Once),
                                 editor->soundBox(),
                                 editor->soundBrowseButton(),
                                 editor->soundDefaultButton(),
                                 editor->timeBox()};
    QCOMPARE(reached.mid(0, order.size()), order);

    // Space on "选择…" shows the toggles, which Tab reaches next; Space flips a day, Enter on it
    // confirms the dialog.
    editor->daysButton(Choice::Chosen)->setFocus();
    QTest::keyClick(editor->daysButton(Choice::Chosen), Qt::Key_Space);
    QCOMPARE(editor->daysChoice(), Choice::Chosen);
    // Two Tabs from Chosen pass Once and land on the first toggle, now shown after the choice
    // buttons.
    QTest::keyClick(editor->daysButton(Choice::Chosen), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor->dayToggle(1));
    QTest::keyClick(editor->dayToggle(1), Qt::Key_Space);
    // Every day started on, so Space switches Monday off.
    QVERIFY(!editor->dayToggle(1)->Value());
    QTest::keyClick(editor->dayToggle(1), Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    // With Monday off, the other six are written out as a list, not as daily.
    QCOMPARE(confirmedAlarm(confirmed).days.toText(), QStringLiteral("tue,wed,thu,fri,sat,sun"));
    QTRY_VERIFY(!editor);

    // Escape from the date box cancels.
    editor = openEditor();
    editor->setDaysChoice(Choice::Once);
    editor->dateBox()->setFocus();
    // Escape cancels from the date box too.
    QTest::keyClick(editor->dateBox(), Qt::Key_Escape);
    QTRY_VERIFY(!editor);
}

void TestAlarmEditor::togglesShowWhetherTheyAreOn()
{
    AlarmEditor *editor = openEditor();
    // The face beside the caption: the same for two buttons in the same state.
    auto face = [](isButton *button) {
        // Pixel 3 across, halfway down: the button's face beside its caption.
        return button->renderImage().pixelColor(3, button->height() / 2);
    };
    // Far enough apart to be told at a glance (a reversed gradient alone is not).
    auto distinct = [](const QColor &a, const QColor &b) {
        // The colours count as distinct when the sum of their channel differences is over 60.
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >
               60;
    };
    QTest::mouseClick(editor->daysButton(Choice::Chosen), Qt::LeftButton);
    // Chosen starts with every day on; clicking toggle 2 switches it off.
    QTest::mouseClick(editor->dayToggle(2), Qt::LeftButton);
    QVERIFY(editor->dayToggle(1)->Value() && !editor->dayToggle(2)->Value());
    QVERIFY(distinct(face(editor->dayToggle(1)), face(editor->dayToggle(2))));
    // Two toggles that are both on look the same.
    QCOMPARE(face(editor->dayToggle(3)), face(editor->dayToggle(1)));
    // A choice left for another looks like the others that are off, pointer or not.
    QVERIFY(
        distinct(face(editor->daysButton(Choice::Chosen)), face(editor->daysButton(Choice::Once))));
    QCOMPARE(face(editor->daysButton(Choice::EveryDay)), face(editor->daysButton(Choice::Once)));
    // Weekdays takes the choice from Chosen, and moving the pointer onto the time box takes it off
    // the button just clicked.
    QTest::mouseClick(editor->daysButton(Choice::Weekdays), Qt::LeftButton);
    QTest::mouseMove(editor->timeBox());
    QCOMPARE(face(editor->daysButton(Choice::Chosen)), face(editor->daysButton(Choice::Once)));
}

// QTEST_MAIN creates the QApplication that the widgets here need, then runs every private slot.
QTEST_MAIN(TestAlarmEditor)
#include "tst_AlarmEditor.moc"
