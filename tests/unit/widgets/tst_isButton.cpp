/*
 * Exercises the isButton widget through Qt Test: it renders each look with renderLook and checks
 * single pixels against a fixed palette, then drives the press, toggle and hover logic with
 * synthetic mouse, key, enter and leave events. It also covers the tooltip window that exists only
 * while the pointer is inside, property-bag round trips with their differing read and write
 * defaults, the accessibility interface, and the static link opener hook. initTestCase installs
 * the fixed palette before any slot runs, so every expected colour below is exact. The helper
 * functions post events straight to the widget, so most tests work without showing a window.
 */
#include "FixedPalette.h"
#include "widgets/ButtonTip.h"
#include "widgets/PropertyBag.h"
#include "widgets/isButton.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace ColorOps;

namespace {

// Converts the pixel to the widget's OleColor form; the icon test shows pure red landing in the
// low byte, 0x0000FF.
OleColor at(const QImage &img, int x, int y)
{
    return fromQColor(img.pixelColor(x, y));
}
// Comparing strings instead of numbers makes a failing QCOMPARE print both colours in hex; there
// is no zero padding, but both sides go through the same formatting.
QString hex(OleColor c)
{
    return QString::number(c, 16);
}

// Sends the enter event directly, so no window system or visible host is needed; local and window
// positions are both (3, 3).
void sendEnter(QWidget *w)
{
    QEnterEvent e(QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)));
    QCoreApplication::sendEvent(w, &e);
}

// A move with no buttons held, at a local position, mapped to global for the event.
void sendMove(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A bare Leave event carries no position, which is all the button's leave handling is given here.
void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// A button of W x H in a style, with an empty caption, so faces can be read pixel by pixel.
struct StyledButton
{
    // The button is a Qt child of host and is deleted with it, so the raw pointer needs no
    // cleanup.
    QWidget host;
    isButton *b;
    StyledButton(int style, int w, int h)
    {
        b = new isButton(&host);
        b->setStyle(style);
        b->setCaption(QString());
        b->setGeometry(0, 0, w, h);
    }
};

struct Style8 : StyledButton
{
    // Style 8 at the 75 x 23 size that the style8Face pixel coordinates assume.
    explicit Style8(int w = 75, int h = 23) : StyledButton(8, w, h) {}
};

} // namespace

// QtTest runs the private slots in declaration order, and each foo_data slot supplies the rows for
// foo.
class TestisButton : public QObject
{
    Q_OBJECT

private slots:
    // Every expected colour in this suite depends on this palette, so it must be set before the
    // first render.
    void initTestCase() { useFixedPalette(); }

    void style8Face_data();
    void style8Face();
    void style8DisabledIsHotWithGreyCaption();
    void style8RegionCutsTheCorners();
    void style10CentreInEveryLook_data();
    void style10CentreInEveryLook();
    void resizeKeepsTwentyPixelMinimum();
    void captionAlignOutsideTableKeepsFlags();
    void iconPlacedAndPressedOffset();
    void greyIcon();

    void stateMachine_data();
    void stateMachine();

    void onePointerPassOneEnterOneLeave();
    void tooltip_data();
    void tooltip();
    void settingToolTipTextReplacesTheTip();

    void storedPropertiesAsymmetricDefaults();
    void accessibleNameRoleState();
    void openLinkGoesThroughTheOpener();
};

// Rows follow a pattern: normal face D8E9EC gives a gradient of face + 0x0F (E7F8FB) on top and
// face - 0x0F (C9DADD) below; hot lifts everything by 0x0F with clamping, so E7F8FB + 0F0F0F
// becomes F6FFFF. Focus darkens border and both shadows by 0x30 per channel, e.g. A8B9BC to
// 78898C, and leaves the face alone.
void TestisButton::style8Face_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<quint32>("face");        // column W - 3
    QTest::addColumn<quint32>("gradTop");     // row 2
    QTest::addColumn<quint32>("gradBottom");  // row H - 4
    QTest::addColumn<quint32>("bevelTop");    // row 1 and column 1
    QTest::addColumn<quint32>("bevelBottom"); // row H - 3
    QTest::addColumn<quint32>("border");
    QTest::addColumn<quint32>("shadow1");
    QTest::addColumn<quint32>("shadow2");

    QTest::newRow("normal") << 1 << false << 0x00D8E9ECu << 0x00E7F8FBu << 0x00C9DADDu
                            << 0x00FFFFFFu << 0x00D8E9ECu << 0x00A8B9BCu << 0x00BDCED1u
                            << 0x00CCDDE0u;
    QTest::newRow("normal focused darkens only the border")
        << 1 << true << 0x00D8E9ECu << 0x00E7F8FBu << 0x00C9DADDu << 0x00FFFFFFu << 0x00D8E9ECu
        << 0x0078898Cu << 0x008D9EA1u << 0x009CADB0u;
    QTest::newRow("hot") << 2 << false << 0x00E7F8FBu << 0x00F6FFFFu << 0x00D8E9ECu << 0x00FFFFFFu
                         << 0x00E7F8FBu << 0x00A8B9BCu << 0x00BDCED1u << 0x00CCDDE0u;
    // Against hot, pressed swaps the gradient ends (D8E9EC on top, F6FFFF below) and the two bevel
    // colours, and even with focus true it keeps the unfocused border A8B9BC.
    QTest::newRow("pressed reverses gradient and bevel, keeps light border")
        << 3 << true << 0x00E7F8FBu << 0x00D8E9ECu << 0x00F6FFFFu << 0x00E7F8FBu << 0x00FFFFFFu
        << 0x00A8B9BCu << 0x00BDCED1u << 0x00CCDDE0u;
}

// The layout checked for a W x H face: rows 0 and H-2 and columns 0 and W-2 are the border, row 1
// and column 1 the top bevel, row H-3 the bottom bevel, and row H-1 and column W-1 a shadow
// outside the border. The loops start at 2 to stay clear of the rounded corners.
void TestisButton::style8Face()
{
    QFETCH(int, look);
    QFETCH(bool, focus);
    QFETCH(quint32, face);
    QFETCH(quint32, gradTop);
    QFETCH(quint32, gradBottom);
    QFETCH(quint32, bevelTop);
    QFETCH(quint32, bevelBottom);
    QFETCH(quint32, border);
    QFETCH(quint32, shadow1);
    QFETCH(quint32, shadow2);

    Style8 f;
    const int w = 75, h = 23;
    const QImage img = f.b->renderLook(look, focus);

    for (int x = 2; x <= w - 4; ++x) {
        QCOMPARE(hex(at(img, x, 0)), hex(border));
        QCOMPARE(hex(at(img, x, 1)), hex(bevelTop));
        QCOMPARE(hex(at(img, x, 2)), hex(gradTop));
        QCOMPARE(hex(at(img, x, h - 4)), hex(gradBottom));
        QCOMPARE(hex(at(img, x, h - 2)), hex(border));
    }
    for (int x = 2; x <= w - 4; ++x)
        QCOMPARE(hex(at(img, x, h - 3)), hex(bevelBottom));
    for (int y = 2; y <= h - 4; ++y) {
        QCOMPARE(hex(at(img, 0, y)), hex(border));
        QCOMPARE(hex(at(img, 1, y)), hex(bevelTop));
        QCOMPARE(hex(at(img, w - 3, y)), hex(face));
        QCOMPARE(hex(at(img, w - 2, y)), hex(border));
    }
    // The four inner corner pixels of the bevel ring take the border colour, which rounds the
    // inner outline.
    for (auto [x, y] : {std::pair{1, 1}, {1, h - 3}, {w - 3, 1}, {w - 3, h - 3}})
        QCOMPARE(hex(at(img, x, y)), hex(border));
    // The shadow runs along the bottom row from x = 3 to W-5 and down the right column from y = 3
    // to H-5.
    for (int x = 3; x <= w - 5; ++x)
        QCOMPARE(hex(at(img, x, h - 1)), hex(shadow1));
    for (int y = 3; y <= h - 5; ++y)
        QCOMPARE(hex(at(img, w - 1, y)), hex(shadow1));
    // The bottom-right corner is a diagonal of shadow1, for 75 x 23 the pixels (71,22), (72,21),
    // (73,20), (74,19), with the shadow2 diagonal one step inside it.
    for (auto [x, y] : {std::pair{w - 4, h - 1}, {w - 3, h - 2}, {w - 2, h - 3}, {w - 1, h - 4}})
        QCOMPARE(hex(at(img, x, y)), hex(shadow1));
    for (auto [x, y] : {std::pair{w - 3, h - 1}, {w - 2, h - 2}, {w - 1, h - 3}})
        QCOMPARE(hex(at(img, x, y)), hex(shadow2));
}

// With an empty caption, disabled and hot render the same image; only a caption separates them.
void TestisButton::style8DisabledIsHotWithGreyCaption()
{
    Style8 f;
    QCOMPARE(f.b->renderLook(isButton::Disabled, false), f.b->renderLook(isButton::Hot, false));
    f.b->setCaption(QStringLiteral("取消"));
    const QImage hot = f.b->renderLook(isButton::Hot, false);
    const QImage disabled = f.b->renderLook(isButton::Disabled, false);
    QVERIFY(hot != disabled);
    // They differ only inside the caption rectangle, and the disabled caption is lighter.
    const QRect text = f.b->TextRect();
    // The red channel stands in for brightness: a larger sum over the caption rectangle means
    // lighter text.
    int hotSum = 0, disabledSum = 0;
    for (int y = 0; y < hot.height(); ++y) {
        for (int x = 0; x < hot.width(); ++x) {
            if (!text.contains(x, y)) {
                QCOMPARE(at(hot, x, y), at(disabled, x, y));
                continue;
            }
            hotSum += redOf(at(hot, x, y));
            disabledSum += redOf(at(disabled, x, y));
        }
    }
    QVERIFY(disabledSum > hotSum);
}

// The mask must exclude the outer corner pixels and include the border and the right shadow
// column.
void TestisButton::style8RegionCutsTheCorners()
{
    Style8 f(75, 23);
    f.host.show(); // a hidden widget gets its resize (and region) when shown
    const QRegion region = f.b->mask();
    QVERIFY(!region.contains(QPoint(74, 22)));
    QVERIFY(!region.contains(QPoint(0, 0)));
    QVERIFY(region.contains(QPoint(2, 0)));
    QVERIFY(region.contains(QPoint(37, 11)));
    QVERIFY(region.contains(QPoint(74, 11)));
    // Style 0 gives a region that covers the bottom-right corner, so switching style rebuilds the
    // mask.
    f.b->setStyle(0);
    QVERIFY(f.b->mask().contains(QPoint(74, 22)));
}

void TestisButton::style10CentreInEveryLook_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("focus");
    QTest::newRow("normal") << int(isButton::Normal) << false;
    QTest::newRow("focused") << int(isButton::Normal) << true;
    QTest::newRow("hot") << int(isButton::Hot) << false;
    QTest::newRow("pressed") << int(isButton::Pressed) << false;
}

// For 90 x 32 the checked interior spans x 18 to 73 and y 11 to 23, and every look must fill it
// with EAE7E8; only the edges show which look is drawn.
void TestisButton::style10CentreInEveryLook()
{
    QFETCH(int, look);
    QFETCH(bool, focus);
    const int w = 90, h = 32;
    StyledButton f(10, w, h);
    const QImage img = f.b->renderLook(look, focus);
    for (int y = 11; y < h - 8; ++y)
        for (int x = 18; x < w - 16; ++x)
            QCOMPARE(hex(at(img, x, y)), hex(0xEAE7E8));
    // The looks still differ at their edges.
    if (look != isButton::Normal || focus)
        QVERIFY(img != f.b->renderLook(isButton::Normal, false));
}

// Each dimension is raised to at least 20 independently: (10,10) becomes (20,20) and (71,5)
// becomes (71,20). The text rectangle is then inset 4 at the top-left and 5 at the bottom-right,
// here (4,4) to (66,15).
void TestisButton::resizeKeepsTwentyPixelMinimum()
{
    QWidget host;
    isButton b(&host);
    b.resize(10, 10);
    QCOMPARE(b.size(), QSize(20, 20));
    b.resize(71, 5);
    QCOMPARE(b.size(), QSize(71, 20));
    QCOMPARE(b.TextRect(), QRect(QPoint(4, 4), QPoint(71 - 5, 20 - 5)));
}

// An alignment value with no mapping leaves TextFormat as it was, so 7 keeps the right alignment
// that 2 set; 3 maps to horizontally centred at the top.
void TestisButton::captionAlignOutsideTableKeepsFlags()
{
    QWidget host;
    isButton b(&host);
    b.setCaptionAlign(2);
    const int right = b.TextFormat();
    QVERIFY(right & Qt::AlignRight);
    b.setCaptionAlign(7);
    QCOMPARE(b.TextFormat(), right);
    b.setCaptionAlign(3);
    QCOMPARE(b.TextFormat(), int(Qt::AlignHCenter | Qt::AlignTop));
}

// With icon alignment 1 on a 71 x 22 button, the 16 x 16 icon covers x 4 to 19 and y 3 to 18; the
// checks on its first and last pixels and on their outside neighbours pin both edges.
void TestisButton::iconPlacedAndPressedOffset()
{
    Style8 f(71, 22);
    QPixmap icon(16, 16);
    icon.fill(QColor(255, 0, 0));
    f.b->setIcon(icon);
    f.b->setIconAlign(1);
    QCOMPARE(f.b->iconPosition(), QPoint(4, 3));

    const QImage normal = f.b->renderLook(isButton::Normal, false);
    QCOMPARE(hex(at(normal, 4, 3)), hex(0x0000FF));
    QCOMPARE(hex(at(normal, 19, 18)), hex(0x0000FF));
    QVERIFY(at(normal, 3, 3) != 0x0000FF);
    QVERIFY(at(normal, 20, 18) != 0x0000FF);

    // Pressed draws the icon one pixel right and one pixel down, so (4,3) is no longer red and
    // (20,19) is.
    const QImage pressed = f.b->renderLook(isButton::Pressed, false);
    QVERIFY(at(pressed, 4, 3) != 0x0000FF);
    QCOMPARE(hex(at(pressed, 5, 4)), hex(0x0000FF));
    QCOMPARE(hex(at(pressed, 20, 19)), hex(0x0000FF));

    // Disabled: drawn grey (red 255 weighs 0.33 -> 84).
    const QImage disabled = f.b->renderLook(isButton::Disabled, false);
    QCOMPARE(hex(at(disabled, 4, 3)), hex(0x545454));
}

// GreyBitmap leaves 0x80 grey unchanged but maps 0x90 grey to 0x94; the test fixes those values.
void TestisButton::greyIcon()
{
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixelColor(0, 0, QColor(0x80, 0x80, 0x80));
    img.setPixelColor(1, 0, QColor(0x90, 0x90, 0x90));
    const QImage grey = isButton::GreyBitmap(img);
    QCOMPARE(grey.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    QCOMPARE(grey.pixelColor(1, 0), QColor(0x94, 0x94, 0x94));

    // A null painter or a null pixmap makes PaintIconGrayscale return false without drawing.
    QVERIFY(!isButton::PaintIconGrayscale(nullptr, QPixmap::fromImage(img), 0, 0, 1, 2));
    QImage dest(4, 4, QImage::Format_RGB32);
    dest.fill(Qt::white);
    QPainter p(&dest);
    QVERIFY(!isButton::PaintIconGrayscale(&p, QPixmap(), 0, 0, 1, 2));
    // Drawn at (1,1), the source pixel (1,0) lands at (2,1) and shows the same 0x94 that
    // GreyBitmap gave.
    QVERIFY(isButton::PaintIconGrayscale(&p, QPixmap::fromImage(img), 1, 1, 1, 2));
    p.end();
    QCOMPARE(dest.pixelColor(2, 1), QColor(0x94, 0x94, 0x94));
}

// Input steps: pL/rL/pR/rR press and release a button inside, rLout releases outside, dL is
// the second press of a double-click, sD/sU the space key, in/out the pointer, off disables.
void TestisButton::stateMachine_data()
{
    // Going by the row names, drawState 1 is normal, 2 hot, 3 pressed and 4 disabled. lastButton
    // changes only on a release: a left or space release sets 1, a right release sets 2, and a
    // press alone leaves 0, as the "pL" and "pR rR sD" rows show.
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<bool>("valueBefore");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("drawState");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("lastButton");

    // Steps are written as one space-separated string and split into the QStringList column.
    auto row = [](const char *name, bool toggle, bool before, const QString &steps, int state,
                  bool value, int clicks, int last) {
        QTest::newRow(name) << toggle << before << steps.split(' ', Qt::SkipEmptyParts) << state
                            << value << clicks << last;
    };
    row("left press looks pressed", false, false, "pL", 3, false, 0, 0);
    row("left click clicks once and looks hot", false, false, "pL rL", 2, false, 1, 1);
    row("release outside does not click", false, false, "pL rLout", 2, false, 0, 1);
    row("right click does nothing", false, false, "pR rR", 1, false, 0, 2);
    row("right click then space still clicks", false, false, "pR rR sD", 2, false, 1, 2);
    row("space press clicks, release looks hot", false, false, "sD sU", 2, false, 1, 1);
    // A full double-click sequence gives one Click in total, so the double-click press does not
    // click a second time.
    row("double-click clicks once", false, false, "pL rL dL rL", 2, false, 1, 1);
    row("double-click second press looks pressed", false, false, "pL rL dL", 3, false, 1, 1);
    // For a toggle the value flips on each click, and switched on, it draws pressed whatever the
    // pointer does.
    row("toggle switched on stays pressed", true, false, "pL rL", 3, true, 1, 1);
    row("toggle on stays pressed after the pointer leaves", true, false, "in pL rL out", 3, true, 1,
        1);
    row("toggle switched off looks hot", true, true, "pL rL", 2, false, 1, 1);
    row("toggle by space", true, false, "sD sU", 3, true, 1, 1);
    row("pointer in and out", false, false, "in out", 1, false, 0, 0);
    row("disabled ignores everything", false, false, "off in pL rL sD sU out", 4, false, 0, 0);
}

// The host is shown and exposed so that QTest's mouse and key events reach the button. "inside" is
// in button coordinates, and the release point (150,60) lies outside the 75 x 23 button.
void TestisButton::stateMachine()
{
    QFETCH(bool, toggle);
    QFETCH(bool, valueBefore);
    QFETCH(QStringList, steps);
    QFETCH(int, drawState);
    QFETCH(bool, value);
    QFETCH(int, clicks);
    QFETCH(int, lastButton);

    QWidget host;
    host.resize(200, 100);
    auto *b = new isButton(&host);
    b->setStyle(8);
    b->setGeometry(10, 10, 75, 23);
    // Button type 1 is the toggle type, which makes Value switch on each click.
    b->setButtonType(toggle ? 1 : 0);
    b->setValue(valueBefore);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy click(b, &isButton::Click);
    const QPoint inside(20, 10);

    for (const QString &s : steps) {
        if (s == "pL")
            QTest::mousePress(b, Qt::LeftButton, {}, inside);
        else if (s == "rL")
            QTest::mouseRelease(b, Qt::LeftButton, {}, inside);
        else if (s == "rLout")
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(150, 60));
        else if (s == "pR")
            QTest::mousePress(b, Qt::RightButton, {}, inside);
        else if (s == "rR")
            QTest::mouseRelease(b, Qt::RightButton, {}, inside);
        else if (s == "dL")
            QTest::mouseDClick(b, Qt::LeftButton, {}, inside);
        else if (s == "sD")
            QTest::keyPress(b, Qt::Key_Space);
        else if (s == "sU")
            QTest::keyRelease(b, Qt::Key_Space);
        else if (s == "in")
            sendEnter(b);
        else if (s == "out")
            sendLeave(b);
        else if (s == "off")
            b->setEnabled(false);
        else
            QFAIL(qPrintable("unknown step " + s));
    }
    QCOMPARE(b->drawState(), drawState);
    QCOMPARE(b->Value(), value);
    QCOMPARE(click.count(), clicks);
    QCOMPARE(b->lastButton(), lastButton);
}

// Enter and leave are emitted once per pointer pass: repeated enter, move and leave events while
// already in or out add nothing, and drawState follows the pass, hot inside and normal after
// leaving.
void TestisButton::onePointerPassOneEnterOneLeave()
{
    QWidget host;
    auto *b = new isButton(&host);
    b->setGeometry(0, 0, 75, 23);
    QSignalSpy enter(b, &isButton::MouseEnter);
    QSignalSpy leave(b, &isButton::MouseLeave);

    sendEnter(b);
    for (int x = 2; x < 70; x += 7)
        sendMove(b, QPoint(x, 10));
    sendEnter(b);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(b->drawState(), int(isButton::Hot));
    sendLeave(b);
    sendLeave(b);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(b->drawState(), int(isButton::Normal));

    // A move inside after leaving starts the next pass without an enter event.
    sendMove(b, QPoint(10, 10));
    QCOMPARE(enter.count(), 2);
}

// Type 1 gives a balloon and every other value, 7 included, a rectangle. A nonzero icon makes the
// tip carry a title even when it is empty, and a foreground colour of 0 is not applied while
// 0x000000FF arrives as pure red.
void TestisButton::tooltip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<bool>("balloon");
    QTest::addColumn<bool>("hasTitle");
    QTest::addColumn<bool>("hasTextColor");

    QTest::newRow("balloon, no title, colour 0 not applied")
        << 1 << QString() << 0 << 0u << true << false << false;
    QTest::newRow("rectangular") << 0 << QString() << 0 << 0u << false << false << false;
    QTest::newRow("other type is rectangular")
        << 7 << QString() << 0 << 0u << false << false << false;
    QTest::newRow("icon with empty title sends the title")
        << 1 << QString() << 1 << 0u << true << true << false;
    QTest::newRow("title without icon")
        << 1 << QStringLiteral("提示") << 0 << 0u << true << true << false;
    QTest::newRow("text colour applied")
        << 1 << QString() << 0 << 0x000000FFu << true << false << true;
}

// The tip window exists only between enter and leave. While it exists, the QWidget tooltip is
// moved into ToolTipText so that Qt's own tooltip stays empty, and leaving puts the text back.
void TestisButton::tooltip()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(quint32, fore);
    QFETCH(bool, balloon);
    QFETCH(bool, hasTitle);
    QFETCH(bool, hasTextColor);

    QWidget host;
    auto *b = new isButton(&host);
    b->setGeometry(0, 0, 75, 23);
    b->setToolTipType(type);
    b->setToolTipTitle(title);
    b->setToolTipIcon(icon);
    b->setToolTipForeColor(fore);
    b->setToolTip(QStringLiteral("保存设置"));
    // No tip window exists before the pointer has entered.
    QVERIFY(!b->tipWindow());

    sendEnter(b);
    ButtonTip *tip = b->tipWindow();
    QVERIFY(tip);
    QCOMPARE(tip->isBalloon(), balloon);
    QCOMPARE(tip->hasTitle(), hasTitle);
    QCOMPARE(tip->title(), title);
    QCOMPARE(tip->hasTextColor(), hasTextColor);
    if (hasTextColor)
        QCOMPARE(tip->textColor(), QColor(255, 0, 0));
    // The host's text moved into the control while the pointer is inside.
    QCOMPARE(tip->text(), QStringLiteral("保存设置"));
    QCOMPARE(b->ToolTipText(), QStringLiteral("保存设置"));
    QCOMPARE(b->toolTip(), QString());

    sendLeave(b);
    QVERIFY(!b->tipWindow());
    QCOMPARE(b->toolTip(), QStringLiteral("保存设置"));
}

// The one-child count after the change shows that the old tip is replaced, not stacked beside a
// new one.
void TestisButton::settingToolTipTextReplacesTheTip()
{
    QWidget host;
    auto *b = new isButton(&host);
    b->setGeometry(0, 0, 75, 23);
    b->setToolTip(QStringLiteral("旧"));
    sendEnter(b);
    QCOMPARE(b->findChildren<ButtonTip *>().size(), 1);
    ButtonTip *first = b->tipWindow();
    QVERIFY(first);

    // Rebuilding takes over the host's text (now empty) in place of the value just set.
    b->setToolTipText(QStringLiteral("新"));
    QCOMPARE(b->findChildren<ButtonTip *>().size(), 1);
    QCOMPARE(b->ToolTipText(), QString());
}

// Reading and writing use different defaults: a fresh button has style 0, but writing skips style
// 3 and reading a missing Style gives 3. Likewise an empty caption is not written, and a missing
// caption reads back as "isButton".
void TestisButton::storedPropertiesAsymmetricDefaults()
{
    QWidget host;
    isButton fresh(&host);
    QCOMPARE(fresh.Style(), 0);
    QCOMPARE(fresh.Caption(), fresh.objectName());
    QVERIFY(fresh.Caption().startsWith(QStringLiteral("isButton")));

    // Empty caption is the write default, so it comes back as "isButton"; one blank survives.
    isButton a(&host);
    a.setCaption(QString());
    a.setStyle(3);
    PropertyBag bag;
    a.writeProperties(bag);
    QVERIFY(!bag.contains(QStringLiteral("Caption")));
    QVERIFY(!bag.contains(QStringLiteral("Style")));
    // These keys are written even when they hold default values.
    for (const char *always : {"Icon", "Tooltiptitle", "ToolTipIcon", "ToolTipType", "Font"})
        QVERIFY2(bag.contains(QString::fromLatin1(always)), always);
    // The colours a new control starts with are the system's, so they are not stored.
    QVERIFY(!bag.contains(QStringLiteral("BackColor")));
    // Its tooltip colours are 0. The defaults are crossed: the background's is the tip's text
    // colour (black here, so 0 is not stored), the text's is the tip's background (stored).
    QVERIFY(!bag.contains(QStringLiteral("ttBackColor")));
    QVERIFY(bag.contains(QStringLiteral("ttForeColor")));

    isButton loaded(&host);
    loaded.readProperties(bag);
    QCOMPARE(loaded.Caption(), QStringLiteral("isButton"));
    QCOMPARE(loaded.Style(), 3);
    // The tooltip foreground 0 was stored, so it loads as 0 and not as the crossed default.
    QCOMPARE(loaded.ToolTipForeColor(), 0u);
    QCOMPARE(loaded.drawState(), int(isButton::Normal));

    PropertyBag blank;
    a.setCaption(QStringLiteral(" "));
    a.writeProperties(blank);
    isButton loaded2(&host);
    loaded2.readProperties(blank);
    QCOMPARE(loaded2.Caption(), QStringLiteral(" "));

    // Missing keys read their loading defaults; keys match without regard to case.
    PropertyBag sparse;
    // Only a lower-case captionalign key is present, so every other value below is a read default.
    sparse.writeAlways(QStringLiteral("captionalign"), 2);
    isButton loaded3(&host);
    loaded3.readProperties(sparse);
    QCOMPARE(loaded3.Style(), 3);
    QCOMPARE(loaded3.IconAlign(), 1);
    QCOMPARE(loaded3.NonThemeStyle(), 5);
    QCOMPARE(loaded3.MaskColor(), 0xC0C0C0u);
    QCOMPARE(loaded3.CaptionAlign(), 2);
    QCOMPARE(loaded3.ToolTipType(), 1);
    // The crossed tooltip colour defaults.
    QCOMPARE(hex(loaded3.ToolTipBackColor()), hex(systemColor(InfoText, fixedPalette())));
    QCOMPARE(hex(loaded3.ToolTipForeColor()), hex(systemColor(InfoBk, fixedPalette())));
}

// The accessible name drops the mnemonic ampersand, so "(&O)" becomes "(O)". A toggle reports
// checkable and checked, and the press action behaves like a click, emitting Click and switching
// Value from true to false.
void TestisButton::accessibleNameRoleState()
{
    QWidget host;
    auto *b = new isButton(&host);
    b->setCaption(QStringLiteral("确定(&O)"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("确定(O)"));
    QVERIFY(!iface->state().checkable);
    QVERIFY(!iface->state().disabled);

    b->setButtonType(1);
    b->setValue(true);
    QVERIFY(iface->state().checkable);
    QVERIFY(iface->state().checked);

    QSignalSpy click(b, &isButton::Click);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(click.count(), 1);
    QVERIFY(!b->Value());

    b->setEnabled(false);
    QVERIFY(iface->state().disabled);
}

namespace {
// Records every URL the opener receives; it lives at namespace scope because the openers are plain
// function pointers with no context.
QList<QUrl> openedLinks;
// An opener that reports success.
bool opensLinks(const QUrl &url)
{
    openedLinks << url;
    return true;
}
// An opener that reports failure after recording the URL.
bool opensNothing(const QUrl &url)
{
    openedLinks << url;
    return false;
}
} // namespace

void TestisButton::openLinkGoesThroughTheOpener()
{
    isButton b;
    openedLinks.clear();
    isButton::setLinkOpener(nullptr);
    QCOMPARE(b.OpenLink(QStringLiteral("example.test/x")), 2);
    QVERIFY(openedLinks.isEmpty());

    isButton::setLinkOpener(opensLinks);
    QCOMPARE(b.OpenLink(QStringLiteral("example.test/x")), 33);
    isButton::setLinkOpener(opensNothing);
    QCOMPARE(b.OpenLink(QStringLiteral("mailto:a@example.test")), 2);
    // The opener is static, so it is reset here before later tests run.
    isButton::setLinkOpener(nullptr);
    QCOMPARE(openedLinks, (QList<QUrl>{QUrl(QStringLiteral("http://example.test/x")),
                                       QUrl(QStringLiteral("mailto:a@example.test"))}));
}

// QTEST_MAIN creates the application object that the widgets need. The .moc include is required
// because the Q_OBJECT test class is declared in this .cpp.
QTEST_MAIN(TestisButton)
#include "tst_isButton.moc"
