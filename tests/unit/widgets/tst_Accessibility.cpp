/*
 * Checks what assistive technology is told about the widgets. accessibleName() strips padding and
 * mnemonic ampersands from a caption. A button reports that stripped caption unless it has been
 * given its own name. Framed top-level windows are named by their frame's caption and take the
 * Window or Dialog role, and frameless windows use their title. Each test asks
 * QAccessible::queryAccessibleInterface for the widget and reads role() and
 * text(QAccessible::Name).
 */
#include "widgets/Accessibility.h"
#include "widgets/Controls.h"
#include "widgets/FramedWindow.h"
#include "widgets/XPContainer.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QDialog>
#include <QtTest>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void namesLeaveOutPadding_data();
    void namesLeaveOutPadding();
    void windowsNamedByTheirFrame_data();
    void windowsNamedByTheirFrame();
    void shownCaptionChangeRenamesTheWindow();
    void windowsWithoutFrame();
};

// Only leading and trailing spaces go, and inner spaces stay. A single & marks a mnemonic and
// disappears, while && stands for one literal &, so " A && B " becomes "A & B". A caption made
// only of spaces ends as an empty name, just like an empty caption.
void TestAccessibility::namesLeaveOutPadding_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("a button's trailing space") << "添加 "
                                               << "添加";
    QTest::newRow("ten spaces after a menu item") << "置顶          "
                                                  << "置顶";
    QTest::newRow("spaces inside stay") << "关于 Dialora"
                                        << "关于 Dialora";
    QTest::newRow("mnemonic marker dropped") << "&Add "
                                             << "Add";
    QTest::newRow("doubled ampersand is one") << " A && B "
                                              << "A & B";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAccessibility::namesLeaveOutPadding()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(accessibleName(caption), name);

    // The drawn caption keeps its padding; only the name on the bus loses it.
    QWidget host;
    // The same caption goes through a real button, so the name from its accessible interface can
    // be compared with the plain function's result.
    isButton *button = makeButton(&host, QStringLiteral("bAdd"), caption, QRect(0, 0, 60, 25));
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);

    // A name given to the button is its name, whatever its caption.
    button->setAccessibleName(QStringLiteral("星期一"));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("星期一"));
}

void TestAccessibility::windowsNamedByTheirFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("role");
    QTest::newRow("plain window: a frame") << "window" << int(QAccessible::Window);
    QTest::newRow("plain window that says it is a dialog")
        << "window-dialog" << int(QAccessible::Dialog);
    QTest::newRow("dialog: a dialog") << "dialog" << int(QAccessible::Dialog);
}

// Builds the window by one of three routes and expects the same name from all of them: the frame
// caption with its trailing space trimmed, never the window title Form1.
void TestAccessibility::windowsNamedByTheirFrame()
{
    QFETCH(QString, kind);
    QFETCH(int, role);
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("dialog")) {
        // The frameless QDialog shows no title bar, so its name has to come from the WindowFrame
        // placed on it. window.reset() then takes ownership of the dialog.
        auto *dialog = new QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        dialog->setWindowTitle(QStringLiteral("Form1")); // no title bar shows it
        auto *face = new WindowFrame(dialog, 4245, 2625);
        face->container()->setCaption(QStringLiteral("添加闹钟 "));
        window.reset(dialog);
    } else {
        window = std::make_unique<FramedWindow>(QStringLiteral("frmTest"),
                                                QStringLiteral("添加闹钟 "), 4245, 2625);
        window->setWindowTitle(QStringLiteral("Form1"));
        // Only the window-dialog row overrides the role; otherwise a FramedWindow reports
        // QAccessible::Window.
        if (kind == QLatin1String("window-dialog"))
            setAccessibleWindowRole(window.get(), QAccessible::Dialog);
    }
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("添加闹钟"));
}

void TestAccessibility::shownCaptionChangeRenamesTheWindow()
{
    // The editor is shown first and given the caption of modify mode then.
    FramedWindow window(QStringLiteral("frmTest"), QStringLiteral("添加闹钟"), 4245, 2625);
    window.show();
    // The interface is fetched once, before the caption changes, and the second compare shows that
    // this same interface reports the new caption.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("添加闹钟"));
    window.frame()->setCaption(QStringLiteral("修改闹钟"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("修改闹钟"));
}

void TestAccessibility::windowsWithoutFrame()
{
    // A window without a frame (the clock) is a frame named by its title, not a filler.
    QWidget clock(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    clock.setWindowTitle(QStringLiteral("Tolvane"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&clock);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tolvane"));
    // Pop-ups and pictures that never take the focus keep Qt's own reading.
    QWidget popup(nullptr, Qt::Popup);
    QVERIFY(QAccessible::queryAccessibleInterface(&popup)->role() != QAccessible::Window);
    QWidget picture(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    QVERIFY(QAccessible::queryAccessibleInterface(&picture)->role() != QAccessible::Window);
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
