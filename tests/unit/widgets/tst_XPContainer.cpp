#include "FixedPalette.h"
#include "widgets/PropertyBag.h"
#include "widgets/XPContainer.h"

#include <QAccessible>
#include <QtTest>

using namespace ColorOps;

namespace {
OleColor at(const QImage &img, int x, int y)
{
    return fromQColor(img.pixelColor(x, y));
}
QString hex(OleColor c)
{
    return QString::number(c, 16);
}
} // namespace

class TestXPContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useFixedPalette(); }
    void frameOf200RowsRunsHeaderAndBodyGradients();
    void themeSetsAllSixColorsAndIsDrawn();
    void themeOutsideTheTableChangesNoColor();
    void style1HasNoHeaderAndFillsEveryRow();
    void equalColorsGiveAFlatBody();
    void captionSitsInTheStrip();
    void storedPropertiesSkipDefaults();
    void headerDragsTheHostWindow();
    void accessibleByCaption();
};

void TestXPContainer::frameOf200RowsRunsHeaderAndBodyGradients()
{
    XPContainer frame;
    frame.setCaption(QString()); // keep the strip free of text
    frame.resize(120, 200);
    const QImage img = frame.renderFace();
    const int w = 120, h = 200;

    QCOMPARE(hex(at(img, 5, 1)), hex(0xF7E0D3));   // header light
    QCOMPARE(hex(at(img, 5, 23)), hex(0xEDC5A7));  // header dark
    QCOMPARE(hex(at(img, 5, 24)), hex(0xFCF4EF));  // body light
    QCOMPARE(hex(at(img, 5, 198)), hex(0xFAE8DC)); // body dark, last row inside the border
    // Rows between run monotonically from light to dark (red channel here: 0xEF -> 0xDC).
    for (int y = 25; y < 198; ++y)
        QVERIFY(redOf(at(img, 5, y)) <= redOf(at(img, 5, y - 1)));
    for (int x = 0; x < w; ++x) {
        QCOMPARE(hex(at(img, x, 0)), hex(0xDCC1AD));
        QCOMPARE(hex(at(img, x, h - 1)), hex(0xDCC1AD));
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(hex(at(img, 0, y)), hex(0xDCC1AD));
        QCOMPARE(hex(at(img, w - 1, y)), hex(0xDCC1AD));
    }
    // The header spans the whole width inside the border.
    QCOMPARE(hex(at(img, w - 2, 1)), hex(0xF7E0D3));
}

void TestXPContainer::themeSetsAllSixColorsAndIsDrawn()
{
    XPContainer frame;
    frame.resize(100, 80);
    frame.setTheme(5);
    QCOMPARE(frame.Theme(), 5);
    QCOMPARE(hex(frame.HeaderLightColor()), hex(0xDAF2E3));
    QCOMPARE(hex(frame.HeaderDarkColor()), hex(0xB5E5C8));
    QCOMPARE(hex(frame.BackLightColor()), hex(0xF1FAF5));
    QCOMPARE(hex(frame.BackDarkColor()), hex(0xE3F5EA));
    QCOMPARE(hex(frame.BorderColor()), hex(0xAEE3C3));
    QCOMPARE(hex(frame.TextColor()), hex(0x245738));
    frame.setCaption(QString());
    const QImage img = frame.renderFace();
    QCOMPARE(hex(at(img, 50, 1)), hex(0xDAF2E3));
    QCOMPARE(hex(at(img, 50, 24)), hex(0xF1FAF5));
    QCOMPARE(hex(at(img, 0, 40)), hex(0xAEE3C3));
}

void TestXPContainer::themeOutsideTheTableChangesNoColor()
{
    XPContainer frame;
    frame.setTheme(3);
    frame.setBorderColor(0x123456);
    frame.setTheme(12);
    QCOMPARE(frame.Theme(), 12);
    QCOMPARE(hex(frame.BorderColor()), hex(0x123456));
    QCOMPARE(hex(frame.HeaderLightColor()), hex(XPContainer::themeColors(3).headerLight));
}

void TestXPContainer::style1HasNoHeaderAndFillsEveryRow()
{
    XPContainer frame;
    frame.setStyle(1);
    // 201 rows from 200 down to 0: one step per row, so row y is 200 - y in every channel.
    frame.setBackLightColor(0x00C8C8C8);
    frame.setBackDarkColor(0x00000000);
    frame.resize(60, 201);
    const QImage img = frame.renderFace();
    for (int y : {1, 2, 23, 24, 100, 199})
        QCOMPARE(hex(at(img, 30, y)), hex(rgb(200 - y, 200 - y, 200 - y)));
}

void TestXPContainer::equalColorsGiveAFlatBody()
{
    XPContainer frame;
    frame.setBackLightColor(0xFAE8DC); // the alert window's frame
    frame.resize(90, 70);
    const QImage img = frame.renderFace();
    for (int y = 24; y <= 68; ++y)
        QCOMPARE(hex(at(img, 40, y)), hex(0xFAE8DC));
}

void TestXPContainer::captionSitsInTheStrip()
{
    XPContainer frame;
    frame.resize(200, 100);
    frame.setCaption(QStringLiteral("时钟设置"));
    const QRect r = frame.captionRect();
    QCOMPARE(r.left(), 1 + 8);
    // Centred in the 23-pixel strip that starts at row 1.
    QVERIFY(qAbs((r.top() - 1) - (23 - (r.top() - 1 + r.height()))) <= 1);
    // Some caption pixel is in the text colour's neighbourhood (darker than the strip).
    const QImage img = frame.renderFace();
    bool dark = false;
    for (int x = r.left(); x < r.right() && !dark; ++x)
        for (int y = r.top(); y < r.bottom() && !dark; ++y)
            dark = redOf(at(img, x, y)) < 0x80;
    QVERIFY(dark);
    frame.setCaption(QStringLiteral("闹钟"));
    QVERIFY(frame.captionRect().width() < r.width());
}

void TestXPContainer::storedPropertiesSkipDefaults()
{
    XPContainer frame;
    PropertyBag bag;
    frame.writeProperties(bag);
    QVERIFY(bag.isEmpty());

    frame.setBackLightColor(0xFAE8DC);
    frame.setCaption(QStringLiteral("闹钟"));
    frame.writeProperties(bag);
    QCOMPARE(bag.keys(),
             (QStringList{QStringLiteral("BackLightColor"), QStringLiteral("Caption")}));

    // The stored theme is remembered, not applied: the colours come from their own keys.
    PropertyBag stored;
    stored.writeAlways(QStringLiteral("theme"), 6);
    stored.writeAlways(QStringLiteral("caption"), QStringLiteral("帮助"));
    XPContainer loaded;
    loaded.readProperties(stored);
    QCOMPARE(loaded.Theme(), 6);
    QCOMPARE(loaded.Caption(), QStringLiteral("帮助"));
    QCOMPARE(hex(loaded.HeaderLightColor()), hex(0xF7E0D3));
}

// The header drags the window given as hhhw (its top-level window), nothing before that; the
// value written is never read back.
void TestXPContainer::headerDragsTheHostWindow()
{
    QWidget dialog;
    auto *frame = new XPContainer(&dialog);
    QCOMPARE(frame->dragWindow(), nullptr);
    auto *panel = new QWidget(&dialog);
    frame->setHhhw(panel);
    QCOMPARE(frame->dragWindow(), &dialog);
    QVERIFY(!frame->hhhw().isValid());
}

void TestXPContainer::accessibleByCaption()
{
    XPContainer frame;
    frame.setCaption(QStringLiteral("颜色选择"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&frame);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("颜色选择"));
}

QTEST_MAIN(TestXPContainer)
#include "tst_XPContainer.moc"
