#include "FakeTimeSource.h"
#include "alarms/AlarmEditor.h"
#include "core/AppContext.h"
#include "widgets/MessageBox.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The alarm editor: the time box's filter, the checks on confirming, the two modes.
class TestAlarmEditor : public QObject
{
    Q_OBJECT

private slots:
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

private:
    AlarmEditor *openEditor();
    // Replaces the time box's text by typing.
    void typeTime(AlarmEditor *editor, const QString &text);

    std::unique_ptr<FakeTimeSource> m_time;
    std::unique_ptr<QWidget> m_owner;
    AlarmState m_alarms;
    QStringList m_messages;
};

void TestAlarmEditor::init()
{
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 3, 2), QTime(7, 5, 30)));
    m_owner = std::make_unique<QWidget>();
    m_alarms = AlarmState();
    m_messages.clear();
    MessageBox::setTestHook([this](const QString &text, const QString &title) {
        QCOMPARE(title, QStringLiteral("提示"));
        m_messages.append(text);
    });
}

void TestAlarmEditor::cleanup()
{
    MessageBox::setTestHook(nullptr);
    m_owner.reset(); // takes any editor still open with it
    m_time.reset();
}

AlarmEditor *TestAlarmEditor::openEditor()
{
    auto *editor = new AlarmEditor(m_alarms, m_owner.get());
    editor->openForAdd();
    return editor;
}

void TestAlarmEditor::typeTime(AlarmEditor *editor, const QString &text)
{
    editor->timeBox()->clear();
    QTest::keyClicks(editor->timeBox(), text);
}

void TestAlarmEditor::layout()
{
    m_owner->setGeometry(20, 20, 200, 150);
    m_owner->show();
    AlarmEditor *editor = openEditor();
    QCOMPARE(editor->objectName(), QStringLiteral("frmAddAlm"));
    QCOMPARE(editor->size(), QSize(283, 175));
    QCOMPARE(editor->frame()->geometry(), editor->rect());
    // Centred on the screen, not over the list window as a dialog would be by default.
    QCOMPARE(editor->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    QVERIFY(editor->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(editor->windowModality(), Qt::WindowModal);
    QCOMPARE(editor->frame()->Caption(), QStringLiteral("添加闹钟"));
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
}

void TestAlarmEditor::confirmedTimes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused with "时间格式错误"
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
    QTest::newRow("empty") << ""
                           << "";
}

void TestAlarmEditor::confirmedTimes()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QPointer<AlarmEditor> editor = openEditor();
    QSignalSpy confirmed(editor.data(), &AlarmEditor::confirmed);
    typeTime(editor, typed);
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
        QCOMPARE(confirmed.at(0).at(0).toString(), stored);
        QTRY_VERIFY(!editor); // closed and gone
    }
}

void TestAlarmEditor::timeBoxFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("result");
    QTest::newRow("typed letters go at once") << ""
                                              << "12a:3b0" << false << "12:30";
    QTest::newRow("pasted letters go") << ""
                                       << "12a:3b0" << true << "12:30";
    QTest::newRow("pasted run of letters") << ""
                                           << "ab1c2:x3y0z" << true << "12:30";
    QTest::newRow("full-width digits, Chinese, spaces")
        << "" << QStringLiteral("１2 点:3０分") << true << "2:3";
    QTest::newRow("a seventh character is refused") << ""
                                                    << "12:3055" << false << "12:305";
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
    QCOMPARE(editor->LastSelStart, 2);
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(box->cursorPosition(), 2);

    // Moving the caret is no change: a refused letter sends it back to where typing left it.
    typeTime(editor, QStringLiteral("1230"));
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Z);
    QCOMPARE(box->text(), QStringLiteral("1230"));
    QCOMPARE(box->cursorPosition(), 4);
}

void TestAlarmEditor::proposedTime_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("7:05 proposes 7:06") << QTime(7, 5, 59) << "7:06";
    QTest::newRow("13:08 proposes 13:09") << QTime(13, 8) << "13:09";
    QTest::newRow("minute 59 carries") << QTime(7, 59) << "8:00";
    QTest::newRow("23:59 carries into 0:00") << QTime(23, 59, 30) << "0:00";
}

void TestAlarmEditor::proposedTime()
{
    QFETCH(QTime, now);
    QFETCH(QString, proposed);
    m_time->setTime(now);
    AlarmEditor *editor = openEditor();
    QCOMPARE(editor->timeBox()->text(), proposed);
    // What is proposed is always a time the editor accepts.
    QSignalSpy confirmed(editor, &AlarmEditor::confirmed);
    editor->confirm();
    QCOMPARE(confirmed.size(), 1);
}

void TestAlarmEditor::duplicateTimeRefusedInAddModeOnly()
{
    m_alarms.AlarmTable = QStringLiteral("07:30!起床\r\n08:00!提醒 7:31\r\n");
    QPointer<AlarmEditor> add = openEditor();
    QSignalSpy added(add.data(), &AlarmEditor::confirmed);
    typeTime(add, QStringLiteral("7:30"));
    add->confirm();
    QCOMPARE(m_messages, QStringList{QStringLiteral("这个时间已经设置过闹钟了!")});
    QVERIFY(add && add->isVisible());
    QCOMPARE(added.size(), 0);
    // A time that only shows up inside a message is free.
    typeTime(add, QStringLiteral("7:31"));
    add->confirm();
    QCOMPARE(added.size(), 1);

    m_messages.clear();
    auto *modify = new AlarmEditor(m_alarms, m_owner.get());
    modify->openForModify(QStringLiteral("08:00"), QStringLiteral("提醒"));
    QCOMPARE(modify->windowModality(), Qt::NonModal);
    QCOMPARE(modify->frame()->Caption(), QStringLiteral("修改闹钟"));
    QCOMPARE(modify->confirmButton()->Caption(), QStringLiteral("确定"));
    QCOMPARE(modify->timeBox()->text(), QStringLiteral("08:00"));
    QCOMPARE(modify->messageBox()->text(), QStringLiteral("提醒"));
    QSignalSpy modified(modify, &AlarmEditor::confirmed);
    typeTime(modify, QStringLiteral("7:30"));
    modify->confirm();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.at(0).at(0).toString(), QStringLiteral("07:30"));
}

void TestAlarmEditor::messageKeptAsTyped()
{
    AlarmEditor *editor = openEditor();
    QSignalSpy confirmed(editor, &AlarmEditor::confirmed);
    editor->confirm();
    QCOMPARE(confirmed.at(0).at(1).toString(), QStringLiteral("在此添加提示信息。\r\n"));

    editor = openEditor();
    QSignalSpy emptyConfirmed(editor, &AlarmEditor::confirmed);
    editor->messageBox()->clear();
    editor->confirm();
    QCOMPARE(emptyConfirmed.size(), 1);
    QCOMPARE(emptyConfirmed.at(0).at(1).toString(), QString());

    // A stored message of any length comes back whole in modify mode.
    const QString longMessage(100000, QChar(u'长'));
    editor = new AlarmEditor(m_alarms, m_owner.get());
    editor->openForModify(QStringLiteral("07:30"), longMessage);
    QSignalSpy modified(editor, &AlarmEditor::confirmed);
    editor->confirm();
    QCOMPARE(modified.at(0).at(1).toString(), longMessage);
}

void TestAlarmEditor::selectOnFocus()
{
    AlarmEditor *editor = openEditor();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(editor->focusWidget(), editor->timeBox());
    QCOMPARE(editor->timeBox()->selectedText(), editor->timeBox()->text());

    // The message box: a click into it selects the whole default text, typing replaces it.
    QLineEdit *message = editor->messageBox();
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
    QTest::keyClick(editor->timeBox(), Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral("09:01"));
    QTRY_VERIFY(!editor);

    editor = openEditor();
    QSignalSpy cancelled(editor.data(), &AlarmEditor::confirmed);
    QTest::keyClick(editor->messageBox(), Qt::Key_Escape);
    QTRY_VERIFY(!editor);
    QCOMPARE(cancelled.size(), 0);

    editor = openEditor();
    QSignalSpy cancelButton(editor.data(), &AlarmEditor::confirmed);
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!editor);
    QCOMPARE(cancelButton.size(), 0);
}

void TestAlarmEditor::boxesAreNamedForScreenReaders()
{
    AlarmEditor *editor = openEditor();
    for (const auto &[box, name] : {std::pair{editor->timeBox(), QStringLiteral("时间设置")},
                                    std::pair{editor->messageBox(), QStringLiteral("提示信息")}}) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QCOMPARE(reader->text(QAccessible::Name), name);
    }
}

QTEST_MAIN(TestAlarmEditor)
#include "tst_AlarmEditor.moc"
