/*
 * Checks roundHalfEven, the rounding SettingsCodec::toInteger applies to stored text, and the
 * twips and pixel conversions. halvesToEven first compares each value in the current rounding
 * mode. It then rounds again under FE_UPWARD and restores the previous mode before any check can
 * return early. twips checks twipsToPixels on fixed values and that a whole pixel count survives a
 * trip through pixelsToTwips and back.
 */
#include "core/Rounding.h"
#include "core/SettingsCodec.h"
#include "core/Twips.h"

#include <QTest>

#include <cfenv>

// Rounding halves to even, and the twips that round through it.
class TestRounding : public QObject
{
    Q_OBJECT

private slots:
    void halvesToEven_data();
    void halvesToEven();
    void twips_data();
    void twips();
};

void TestRounding::halvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5 goes down to even") << 2.5 << 2.0;
    QTest::newRow("3.5 goes up to even") << 3.5 << 4.0;
    QTest::newRow("below half") << 7.49 << 7.0;
    QTest::newRow("above half") << 7.51 << 8.0;
    QTest::newRow("negative half") << -0.5 << 0.0;
    QTest::newRow("negative one and a half") << -1.5 << -2.0;
    QTest::newRow("negative two and a half") << -2.5 << -2.0;
    QTest::newRow("whole number") << -7.0 << -7.0;
    // This is 2^32 plus a half, so the result must stay exact above the 32-bit integer range.
    QTest::newRow("beyond 32 bits") << 4294967296.5 << 4294967296.0;
}

void TestRounding::halvesToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(value), expected);
    // The same whatever floating-point rounding mode another library has left behind; the stored
    // numbers round the same way.
    const int mode = std::fegetround();
    std::fesetround(FE_UPWARD);
    const double upward = roundHalfEven(value);
    // The value is printed with two decimals, 2.5 as "2.50", and read back within plus or minus
    // 2^40, wide enough for every row.
    const auto stored =
        SettingsCodec::toInteger(QString::number(value, 'f', 2), -(1LL << 40), 1LL << 40);
    // The mode is restored before the checks because a failing QCOMPARE returns from the function
    // and would leave FE_UPWARD set for the tests after it.
    std::fesetround(mode);
    QCOMPARE(upward, expected);
    QVERIFY(stored);
    QCOMPARE(double(*stored), expected);
}

void TestRounding::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("the clock's 1440 are 96") << 1440 << 96;
    // At 1440 / 96 = 15 twips a pixel, 37 twips is 2.47 pixels and 38 is 2.53, one on each side of
    // the half.
    QTest::newRow("2.47 pixels round down") << 37 << 2;
    QTest::newRow("2.53 pixels round up") << 38 << 3;
    // -1500 / 15 = -100 exactly, and -38 / 15 = -2.53 rounds away from zero to -3.
    QTest::newRow("negative") << -1500 << -100;
    QTest::newRow("-2.53 pixels") << -38 << -3;
}

void TestRounding::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
    // A whole pixel count must come back unchanged after going to twips and back.
    QCOMPARE(twipsToPixels(pixelsToTwips(pixels)), pixels);
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_Rounding.moc"
