/*
 * Drives XpCheckBox through mouse, keyboard, enabling, layout, stored properties and
 * accessibility, then checks its Value, the picture cell it shows and the signals it raises. Most
 * tests build a Fixture, a shown 140 x 18 box on a host painted with the fixed palette, and then
 * act on the control itself or on its box() and label() children. Leaving the control is simulated
 * by calling trackPointer() directly with a position in the control's coordinates. shownCell() is
 * compared only by number.
 */
#include "FixedPalette.h"
#include "widgets/ColorOps.h"
#include "widgets/PropertyBag.h"
#include "widgets/XpCheckBox.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace ColorOps;

namespace {

// A shown check box on a host, with a caption, 140 x 18.
struct Fixture
{
    // Declared before box, so the host exists first; box is created as its child.
    QWidget host;
    XpCheckBox *box;
    Fixture()
    {
        host.resize(200, 60);
        box = new XpCheckBox(&host);
        box->setCaption(QStringLiteral("到时播放声音"));
        box->setGeometry(10, 10, 140, 18);
        host.show();
    }
};

// Sends a MouseMove with no buttons straight to the widget, synchronously, so hover handling runs
// without a real pointer over the window.
void sendMove(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestXpCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedPalette(); }
    void clickChangesValue_data();
    void clickChangesValue();
    void settingValueRaisesNoClick();
    void pressDragOffReleaseOutside();
    void hoverShowsHoverCellOnce();
    void spaceKeyToggles();
    void disabledLook();
    void captionCentredBoxKeepsPlace_data();
    void captionCentredBoxKeepsPlace();
    void storedPropertiesAsymmetricCaption();
    void accessibleNameRoleState();
    void tabMovesOnAndBack();
};

void TestXpCheckBox::clickChangesValue_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("cell");
    // Values move 0 to 1, and 1 or 2 to 0, so a grayed box is never checked by a click. cell is
    // the shown cell afterwards; -2 means it must stay as it was.
    QTest::newRow("unchecked box becomes checked") << 0 << "box" << 1 << 4;
    QTest::newRow("checked box becomes unchecked") << 1 << "box" << 0 << 0;
    QTest::newRow("grayed becomes unchecked, never checked") << 2 << "box" << 0 << 0;
    QTest::newRow("caption click toggles like the box") << 0 << "label" << 1 << 4;
    QTest::newRow("surface click toggles like the box") << 1 << "surface" << 0 << 0;
    QTest::newRow("unknown value is left") << 5 << "box" << 5 << -2;
}

void TestXpCheckBox::clickChangesValue()
{
    QFETCH(int, before);
    QFETCH(QString, where);
    QFETCH(int, after);
    QFETCH(int, cell);
    Fixture f;
    f.box->setValue(before);
    const int cellBefore = f.box->shownCell();
    QList<int> seen;
    connect(f.box, &XpCheckBox::Click, f.box, [&] { seen << f.box->Value(); });

    QWidget *target = where == "box"     ? f.box->box()
                      : where == "label" ? static_cast<QWidget *>(f.box->label())
                                         : f.box;
    // Box and label are clicked at (2, 2) in their own coordinates. The surface row clicks the
    // control itself at (137, 2), near its right edge.
    const QPoint pos = where == "surface" ? QPoint(f.box->width() - 3, 2) : QPoint(2, 2);
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);

    // Click fires once, before Value changes, so the listener records the old value. This holds
    // even for 5, which the click leaves unchanged.
    QCOMPARE(seen, QList<int>{before}); // listeners see the value before the change
    QCOMPARE(f.box->Value(), after);
    QCOMPARE(f.box->shownCell(), cell == -2 ? cellBefore : cell);
}

void TestXpCheckBox::settingValueRaisesNoClick()
{
    Fixture f;
    QSignalSpy click(f.box, &XpCheckBox::Click);
    // Setting the value redraws the cell, 4 for checked and 8 for grayed, yet raises no Click.
    f.box->setValue(1);
    QCOMPARE(f.box->shownCell(), 4);
    f.box->setValue(2);
    QCOMPARE(f.box->shownCell(), 8);
    QCOMPARE(click.count(), 0);
}

void TestXpCheckBox::pressDragOffReleaseOutside()
{
    Fixture f;
    QSignalSpy out(f.box, &XpCheckBox::MouseOut);
    QSignalSpy click(f.box, &XpCheckBox::Click);
    QTest::mousePress(f.box->box(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(f.box->shownCell(), 2);
    QVERIFY(f.box->isPressed());
    // While pressed the pointer outside changes nothing.
    f.box->trackPointer(QPoint(-20, 5));
    QCOMPARE(f.box->shownCell(), 2);
    QCOMPARE(out.count(), 0);

    QTest::mouseRelease(f.box->box(), Qt::LeftButton, {}, QPoint(-80, 40));
    QCOMPARE(click.count(), 0);
    QCOMPARE(f.box->Value(), 0);
    QCOMPARE(f.box->shownCell(), 2); // stays until the pointer is seen outside
    // The first tracking tick outside after the release restores the unchecked cell, raises
    // MouseOut once and ends tracking.
    f.box->trackPointer(QPoint(-20, 5));
    QCOMPARE(f.box->shownCell(), 0);
    QCOMPARE(out.count(), 1);
    QVERIFY(!f.box->isTracking());
}

void TestXpCheckBox::hoverShowsHoverCellOnce()
{
    Fixture f;
    f.box->setValue(1);
    QSignalSpy move(f.box, &XpCheckBox::MouseMove);
    // Hovering a checked box shows cell 5 and starts tracking. MouseMove is raised once on entry,
    // not again for the later moves over the box and the surface.
    sendMove(f.box->label(), QPoint(4, 4));
    QCOMPARE(f.box->shownCell(), 5);
    QVERIFY(f.box->isTracking());
    sendMove(f.box->box(), QPoint(4, 4));
    sendMove(f.box, QPoint(100, 4));
    QCOMPARE(move.count(), 1);
    // Still inside: a tracking tick keeps the hover cell.
    f.box->trackPointer(QPoint(100, 4));
    QCOMPARE(f.box->shownCell(), 5);
    // x = 141 lies past the 140-pixel width, so the pointer counts as gone and the checked cell 4
    // returns.
    f.box->trackPointer(QPoint(141, 4));
    QCOMPARE(f.box->shownCell(), 4);
}

void TestXpCheckBox::spaceKeyToggles()
{
    Fixture f;
    QSignalSpy down(f.box, &XpCheckBox::KeyDown);
    QSignalSpy press(f.box, &XpCheckBox::KeyPress);
    QSignalSpy up(f.box, &XpCheckBox::KeyUp);
    QSignalSpy click(f.box, &XpCheckBox::Click);
    f.box->setValue(2);
    // Pressing Space on a grayed box shows cell 10 but keeps the value. The release sets the value
    // to 0 and raises Click, with one KeyDown, one KeyPress and one KeyUp in all.
    QTest::keyPress(f.box, Qt::Key_Space);
    QCOMPARE(f.box->shownCell(), 10);
    QCOMPARE(f.box->Value(), 2);
    QTest::keyRelease(f.box, Qt::Key_Space);
    QCOMPARE(f.box->Value(), 0);
    QCOMPARE(click.count(), 1);
    QCOMPARE(down.count(), 1);
    QCOMPARE(press.count(), 1);
    QCOMPARE(up.count(), 1);
    // KeyUp carries 32, the character code of the space.
    QCOMPARE(up.first().at(0).toInt(), 32);

    // Other keys raise only KeyDown.
    QTest::keyClick(f.box, Qt::Key_A);
    QCOMPARE(down.count(), 2);
    QCOMPARE(press.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(f.box->Value(), 0);
}

void TestXpCheckBox::disabledLook()
{
    Fixture f;
    // Colours are stored red-low, so 0x000080 becomes QColor(0x80, 0, 0), which is checked after
    // re-enabling.
    f.box->setForeColor(0x000080); // dark red
    f.box->setValue(1);
    // Disabling shows cell 7 for the checked value and gives the label the GrayText colour for
    // disabled text. Clicks are then ignored.
    f.box->setEnabled(false);
    QCOMPARE(f.box->shownCell(), 7);
    QCOMPARE(f.box->label()->palette().color(QPalette::Disabled, QPalette::WindowText),
             toQColor(systemColor(GrayText, fixedPalette())));
    QSignalSpy click(f.box, &XpCheckBox::Click);
    QTest::mouseClick(f.box->box(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(click.count(), 0);
    QCOMPARE(f.box->Value(), 1);

    f.box->setEnabled(true);
    QCOMPARE(f.box->shownCell(), 4);
    QCOMPARE(f.box->label()->palette().color(QPalette::Active, QPalette::WindowText),
             QColor(0x80, 0, 0));
}

void TestXpCheckBox::captionCentredBoxKeepsPlace_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("boxTop");
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<int>("captionTop");

    // captionTop centres the pinned caption in the spare height. For example, 40 - 25 = 15 spare
    // pixels give 7 above and 8 below, and 44 - 27 = 17 give 8 above.
    QTest::newRow("as tall as the box") << 13 << 0 << 12 << 0;
    QTest::newRow("40: the half twip is dropped, 13.47 rounds down") << 40 << 13 << 25 << 7;
    QTest::newRow("41: an even spare") << 41 << 14 << 25 << 8;
    QTest::newRow("44: 15.47 rounds down") << 44 << 15 << 27 << 8;
}

void TestXpCheckBox::captionCentredBoxKeepsPlace()
{
    QFETCH(int, height);
    QFETCH(int, boxTop);
    QFETCH(int, captionHeight);
    QFETCH(int, captionTop);
    Fixture f;
    f.box->resize(200, height);
    QCOMPARE(f.box->box()->pos(), QPoint(0, boxTop));
    // The caption's height pinned, so that the numbers do not depend on the fonts installed.
    f.box->label()->setFixedHeight(captionHeight);
    f.box->setCaption(QStringLiteral("开机时自动运行"));
    QCOMPARE(f.box->label()->height(), captionHeight);
    // Centred, an odd spare pixel going below the caption.
    QCOMPARE(f.box->label()->pos(), QPoint(16, captionTop));
    // The new caption leaves the box where resize put it.
    QCOMPARE(f.box->box()->pos(), QPoint(0, boxTop));
}

void TestXpCheckBox::storedPropertiesAsymmetricCaption()
{
    QWidget host;
    XpCheckBox a(&host);
    // The caption "CheckBox" equals its writing default, so nothing is written. Reading the empty
    // bag gives the reading defaults instead: caption CheckBox1 and back colour 0x8000000F.
    a.setCaption(QStringLiteral("CheckBox"));
    PropertyBag bag;
    a.writeProperties(bag);
    QVERIFY(bag.isEmpty()); // every value is its writing default
    XpCheckBox b(&host);
    b.readProperties(bag);
    QCOMPARE(b.Caption(), QStringLiteral("CheckBox1"));
    QCOMPARE(b.BackColor(), 0x8000000Fu);

    PropertyBag stored;
    // Keys are written in other cases to show that readProperties matches them without case. Value
    // 2 with look 4 while disabled shows cell 11.
    stored.writeAlways(QStringLiteral("value"), 2);
    stored.writeAlways(QStringLiteral("CHECKBOXLOOK"), 4);
    stored.writeAlways(QStringLiteral("enabled"), false);
    b.readProperties(stored);
    QCOMPARE(b.Value(), 2);
    QCOMPARE(b.CheckBoxLook(), 4);
    QCOMPARE(b.shownCell(), 11);
}

void TestXpCheckBox::accessibleNameRoleState()
{
    Fixture f;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("到时播放声音"));
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    f.box->setValue(1);
    QVERIFY(iface->state().checked);
    // A grayed value reports not checked but checkStateMixed, and the toggle action treats it like
    // a click, taking 2 to 0.
    f.box->setValue(2);
    QVERIFY(!iface->state().checked);
    QVERIFY(iface->state().checkStateMixed);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(f.box->Value(), 0);
}

void TestXpCheckBox::tabMovesOnAndBack()
{
    QWidget host;
    auto *before = new QLineEdit(&host);
    auto *box = new XpCheckBox(&host);
    box->setCaption(QStringLiteral("开启闹钟声音"));
    box->setGeometry(10, 40, 140, 18);
    auto *after = new QLineEdit(&host);
    after->move(10, 70);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));

    // Tab reaches the control itself, not its box or label, and Backtab returns the same way in
    // each direction.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    // The control itself holds the focus: the one named check box a screen reader hears.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QVERIFY(QAccessible::queryAccessibleInterface(box)->state().focused);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(after));
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(before));
    QCOMPARE(box->Value(), 0); // moving through it toggles nothing
}

QTEST_MAIN(TestXpCheckBox)
#include "tst_XpCheckBox.moc"
