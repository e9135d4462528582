/*
 * Opens each window of the program as a test would meet it, sends it one key to a named child or
 * to the window itself, and checks the outcome: still open, the alarm editor opened, closed, or
 * confirmed with one reload requested from the clock. init fixes the time, stores one alarm at
 * 07:30, loads the context, writes help.txt and builds the ClockWindow that the alert and dialogs
 * are given. open() records every window it makes as a QPointer, and cleanup deletes those still
 * alive before the clock, the time source and the context, in that order.
 */
#include "ContextFixture.h"
#include "FakeTimeSource.h"
#include "alarms/AlarmEditor.h"
#include "alarms/AlarmListView.h"
#include "alarms/AlarmListWindow.h"
#include "alarms/AlertWindow.h"
#include "clock/ClockWindow.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "shell/AboutWindow.h"
#include "shell/ColorDialog.h"
#include "shell/ConfigDialog.h"
#include "shell/HelpWindow.h"
#include "widgets/isButton.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Every window's keys, as a person who works without a mouse meets them: Enter on the default
// button (or on the focused button), Escape as the window's cancel, and the keys of the alert.
class TestKeyboardSteps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keySteps_data();
    void keySteps();
    void defaultButtonsAreMarked();

private:
    QWidget *open(const QString &window);

    std::unique_ptr<ContextFixture> m_ctx;
    std::unique_ptr<FakeTimeSource> m_time;
    std::unique_ptr<ClockWindow> m_clock;
    // Guarded pointers: a window that deleted itself turns null here, and deleting null does
    // nothing.
    QList<QPointer<QWidget>> m_windows;
};

void TestKeyboardSteps::init()
{
    m_ctx = std::make_unique<ContextFixture>();
    m_time = std::make_unique<FakeTimeSource>(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    // The one alarm the list shows; the modify-editor row expects its 07:30 in the time box.
    QVERIFY(m_ctx->store().replaceSection(QStringLiteral("Alarms"),
                                          {{QStringLiteral("1"), QStringLiteral("07:30!wake")}}));
    // Loaded before the ClockWindow is built on the same context.
    m_ctx->load();
    // The help window reads its text beside the program; without one it would tell so in a box.
    QFile help(m_ctx->path() + QLatin1String("/help.txt"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("help\n");
    m_clock = std::make_unique<ClockWindow>(m_ctx->app());
}

void TestKeyboardSteps::cleanup()
{
    // Windows go first, since the alert and the dialogs were given the clock that is reset after
    // them.
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
    m_windows.clear();
    m_clock.reset();
    m_time.reset();
    m_ctx.reset();
}

QWidget *TestKeyboardSteps::open(const QString &window)
{
    QWidget *w = nullptr;
    if (window == QLatin1String("alert")) {
        // The alert gets its caption and message before showAlert, as a ringing alarm would show
        // them.
        auto *alert = new AlertWindow(m_ctx->app(), *m_clock);
        alert->setCaption(QStringLiteral("07:30的闹钟"));
        alert->setMessage(QStringLiteral("wake"));
        alert->showAlert();
        w = alert;
    } else if (window == QLatin1String("list")) {
        auto *list = new AlarmListWindow(m_ctx->app());
        list->showList();
        w = list;
    } else {
        if (window == QLatin1String("settings"))
            w = new ConfigDialog(m_ctx->app(), *m_clock);
        else if (window == QLatin1String("colours"))
            w = new ColorDialog(m_ctx->app(), *m_clock);
        else if (window == QLatin1String("About"))
            w = new AboutWindow(QString());
        else if (window == QLatin1String("help"))
            w = new HelpWindow(m_ctx->path());
        w->show();
    }
    // Recorded so cleanup can delete it after the test.
    m_windows.append(w);
    return w;
}

void TestKeyboardSteps::keySteps_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control the key goes to; empty: the window
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome"); // closed, open, editor, modify editor

    QTest::newRow("alert: Space on OK closes") << "alert"
                                               << "isButton1" << int(Qt::Key_Space) << "closed";
    QTest::newRow("alert: Enter on OK closes") << "alert"
                                               << "isButton1" << int(Qt::Key_Return) << "closed";
    QTest::newRow("alert: Enter in the message closes")
        << "alert"
        << "Text1" << int(Qt::Key_Enter) << "closed";
    QTest::newRow("alert: Escape closes") << "alert"
                                          << "Text1" << int(Qt::Key_Escape) << "closed";
    QTest::newRow("settings: Escape cancels") << "settings"
                                              << "Text2" << int(Qt::Key_Escape) << "closed";
    // Enter in a text field presses the default OK, so the typed 128 is stored and a reload
    // requested.
    QTest::newRow("settings: Enter confirms") << "settings"
                                              << "Text2" << int(Qt::Key_Return) << "confirmed";
    // Enter on a focused Cancel presses Cancel, not the default button.
    QTest::newRow("settings: Enter on Cancel cancels")
        << "settings"
        << "isButton2" << int(Qt::Key_Return) << "closed";
    QTest::newRow("colours: Escape cancels") << "colours"
                                             << "" << int(Qt::Key_Escape) << "closed";
    QTest::newRow("colours: Enter confirms") << "colours"
                                             << "" << int(Qt::Key_Return) << "confirmed";
    QTest::newRow("About: Enter closes") << "About"
                                         << "" << int(Qt::Key_Return) << "closed";
    QTest::newRow("About: Escape closes") << "About"
                                          << "" << int(Qt::Key_Escape) << "closed";
    QTest::newRow("help: Escape closes") << "help"
                                         << "Text1" << int(Qt::Key_Escape) << "closed";
    QTest::newRow("list: Escape closes") << "list"
                                         << "AlmList" << int(Qt::Key_Escape) << "closed";
    QTest::newRow("list: Enter on 添加 opens the editor")
        << "list"
        << "bAdd" << int(Qt::Key_Return) << "editor";
    QTest::newRow("list: Enter on a row opens it for a change")
        << "list"
        << "AlmList" << int(Qt::Key_Return) << "modify editor";
    QTest::newRow("list: a letter does nothing") << "list"
                                                 << "AlmList" << int(Qt::Key_A) << "open";
}

void TestKeyboardSteps::keySteps()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, outcome);

    // A setting that OK stores and Cancel does not: the transparency 128 typed, or a colour.
    QWidget *w = open(window);
    if (window == QLatin1String("settings"))
        w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("128"));
    // Set up after the window opens, so only the key's effect is counted.
    QSignalSpy reloads(m_clock.get(), &ClockWindow::reloadRequested);
    // An empty focus sends the key to the window itself.
    QWidget *target = focus.isEmpty() ? w : w->findChild<QWidget *>(focus);
    QVERIFY2(target, qPrintable(focus));
    QTest::keyClick(target, Qt::Key(key));

    if (outcome == QLatin1String("open")) {
        QVERIFY(w->isVisible());
        QVERIFY(!w->findChild<AlarmEditor *>());
        return;
    }
    // The editor is a child of the list window; it is closed here so cleanup finds nothing left
    // open.
    if (outcome == QLatin1String("editor") || outcome == QLatin1String("modify editor")) {
        auto *editor = w->findChild<AlarmEditor *>();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->isModifyMode(), outcome == QLatin1String("modify editor"));
        if (editor->isModifyMode())
            QCOMPARE(editor->timeBox()->text(), QStringLiteral("07:30"));
        editor->close();
        return;
    }
    // Polled, as the window may close only after the event loop turns.
    QTRY_VERIFY(!w->isVisible());
    // Exactly one reload when confirmed, none when cancelled or closed.
    QCOMPARE(reloads.count(), outcome == QLatin1String("confirmed") ? 1 : 0);
    if (window == QLatin1String("settings"))
        QCOMPARE(m_ctx->app().settings.HowTM,
                 qint16(outcome == QLatin1String("confirmed") ? 128 : 255));
}

// The default button is the one drawn and announced as the default: "确定" or "添加", and no
// other button of the window.
void TestKeyboardSteps::defaultButtonsAreMarked()
{
    // The list window has no default button to check here; the editor is checked on its own below.
    const QList<std::pair<QString, QString>> defaults{
        {"alert", "确定"}, {"settings", "确定"}, {"colours", "确定"}, {"About", "确定"}};
    for (const auto &[window, caption] : defaults) {
        QWidget *w = open(window);
        QStringList marked;
        // Gathers the captions of all buttons drawn as default; exactly one, the expected caption,
        // may be marked.
        for (const isButton *b : w->findChildren<isButton *>())
            if (b->DisplayAsDefault())
                marked.append(b->Caption());
        QCOMPARE(marked, QStringList{caption});
    }
    // Built with no parent; OK must be the default and Cancel not.
    AlarmEditor editor(m_ctx->app(), nullptr);
    QVERIFY(editor.confirmButton()->DisplayAsDefault());
    QVERIFY(!editor.cancelButton()->DisplayAsDefault());
}

QTEST_MAIN(TestKeyboardSteps)
#include "tst_KeyboardSteps.moc"
