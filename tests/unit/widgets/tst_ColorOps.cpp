/*
 * Pins down the ColorOps arithmetic on colours packed red-low (0x00BBGGRR): clamped channel
 * shifts, blends toward white, averaging two colours and greying. It also covers gradient steps,
 * the greyed icon pixel, and the translation of system colour references through the palette built
 * by fixedPalette(). Results are compared as hex strings so that a failure prints readable
 * colours.
 */
#include "FixedPalette.h"
#include "widgets/ColorOps.h"

#include <QtTest>

using namespace ColorOps;

class TestColorOps : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void translatesSystemColors_data();
    void translatesSystemColors();
    void greyIconPixel_data();
    void greyIconPixel();
    void gradientEndsOnItsColors();
};

void TestColorOps::operations_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<quint32>("a");
    QTest::addColumn<quint32>("b");
    QTest::addColumn<quint32>("expected");
    // Each channel gets b added and is clamped to 0..255: 0xD0 + 21 = 0xE5, 0xE0 + 21 = 0xF5, and
    // 0xF0 + 21 = 261 becomes 0xFF. A negative shift is stored as quint32(-0x40) and turns back
    // into int -64 in operations().
    QTest::newRow("shift clamps at 255") << "shift" << 0x00F0E0D0u << 21u << 0x00FFF5E5u;
    QTest::newRow("shift down clamps at 0")
        << "shift" << 0x00103050u << quint32(-0x40) << 0x00000010u;
    QTest::newRow("shift ignores the top byte") << "shift" << 0x80000000u << 1u << 0x00010101u;
    QTest::newRow("blend black by 32") << "blend" << 0x00000000u << 32u << 0x00202020u;
    // The expected bytes fit c + (255 - c) * b / 255 with the fraction dropped. For example, red
    // 0x80 = 128 gains 127 * 128 / 255 = 63.75, which drops to 63, giving 191 = 0xBF.
    QTest::newRow("blend by 128 truncates") << "blend" << 0x00FF0080u << 128u << 0x00FF80BFu;
    QTest::newRow("blend by 0 keeps") << "blend" << 0x00123456u << 0u << 0x00123456u;
    QTest::newRow("blend by 255 is white") << "blend" << 0x00123456u << 255u << 0x00FFFFFFu;
    // Halves round to the even neighbour: 1.5 becomes 2 and 2.5 also becomes 2. In the per-channel
    // row, 255 / 2 = 127.5 becomes 128 = 0x80.
    QTest::newRow("mix 1 and 2 rounds to 2") << "mix" << 0x00000001u << 0x00000002u << 0x00000002u;
    QTest::newRow("mix 2 and 3 rounds to 2") << "mix" << 0x00000002u << 0x00000003u << 0x00000002u;
    QTest::newRow("mix per channel") << "mix" << 0x00FF0000u << 0x000000FFu << 0x00800080u;
    // Grey is the rounded mean of the three channels, written to all three: (1 + 2 + 3) / 3 = 2,
    // and (1 + 1 + 0) / 3 = 0.67 rounds to 1.
    QTest::newRow("grey of a colour") << "grey" << 0x00030201u << 0u << 0x00020202u;
    QTest::newRow("grey rounds two thirds up") << "grey" << 0x00000101u << 0u << 0x00010101u;
}

void TestColorOps::operations()
{
    QFETCH(QString, op);
    QFETCH(quint32, a);
    QFETCH(quint32, b);
    QFETCH(quint32, expected);
    quint32 got = 0;
    if (op == "shift")
        got = shiftColor(a, int(b));
    else if (op == "blend")
        got = blendToWhite(a, int(b));
    else if (op == "mix")
        got = mixColors(a, b);
    else
        got = greyOf(a);
    QCOMPARE(QString::number(got, 16), QString::number(expected, 16));
}

void TestColorOps::translatesSystemColors_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("plain colour unchanged") << 0x00123456u << 0x00123456u;
    // The expected values are the fixedPalette() colours repacked red-low, so the QColor #ECE9D8
    // comes back as 0x00D8E9EC. A reference that finds no colour yields 0xFFFFFFFF instead of a
    // colour.
    QTest::newRow("button face") << systemRef(BtnFace) << 0x00D8E9ECu;
    QTest::newRow("button text") << systemRef(BtnText) << 0x00000000u;
    QTest::newRow("grey text") << systemRef(GrayText) << 0x0099A8ACu;
    QTest::newRow("tooltip background") << systemRef(InfoBk) << 0x00E1FFFFu;
    QTest::newRow("unknown system index fails") << 0x80000019u << 0xFFFFFFFFu;
    QTest::newRow("index beyond the table fails") << 0x80000040u << 0xFFFFFFFFu;
    QTest::newRow("palette index without palette fails") << 0x01000003u << 0xFFFFFFFFu;
}

void TestColorOps::translatesSystemColors()
{
    QFETCH(quint32, color);
    QFETCH(quint32, expected);
    QCOMPARE(QString::number(translateColor(color, fixedPalette()), 16),
             QString::number(expected, 16));
}

void TestColorOps::greyIconPixel_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("0x808080 stays") << 0x00808080u << 0x00808080u;
    QTest::newRow("0x909090 is not kept") << 0x00909090u << 0x00949494u;
    QTest::newRow("0xF0F0F0 stays") << 0x00F0F0F0u << 0x00F0F0F0u;
    QTest::newRow("black stays") << 0x00000000u << 0x00000000u;
    QTest::newRow("white stays") << 0x00FFFFFFu << 0x00FFFFFFu;
    // red 0x33 = 51: 51 x 0.33 = 16.83 -> 17
    QTest::newRow("red weighs a third") << 0x00000033u << 0x00111111u;
    // 200 x 1.03 = 206 -> capped only above 255; 250 x 1.03 = 257.5 -> 255
    QTest::newRow("capped at 255") << 0x00FAFAFBu << 0x00FFFFFFu;
}

void TestColorOps::greyIconPixel()
{
    QFETCH(quint32, color);
    QFETCH(quint32, expected);
    QCOMPARE(QString::number(ColorOps::greyIconPixel(color), 16), QString::number(expected, 16));
}

void TestColorOps::gradientEndsOnItsColors()
{
    // The worked example of the button body: 0x00E7F8FB down to 0x00C9DADD over 16 steps.
    QCOMPARE(gradientStep(0x00E7F8FB, 0x00C9DADD, 0, 16), 0x00E7F8FBu);
    QCOMPARE(gradientStep(0x00E7F8FB, 0x00C9DADD, 16, 16), 0x00C9DADDu);
    // 30 / 4 = 7.5 per row: row 1 rounds 7.5 to 8, row 3 rounds 22.5 to 22.
    QCOMPARE(gradientStep(0, 30, 1, 4), 8u);
    QCOMPARE(gradientStep(0, 30, 3, 4), 22u);
}

QTEST_MAIN(TestColorOps)
#include "tst_ColorOps.moc"
