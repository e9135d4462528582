/*
 * Checks the rules PropertyBag keeps for stored widget properties. Keys compare without regard to
 * case and keep the spelling first written. write() stores a value only when it differs from the
 * given default, and drops an earlier value when it does not. writeAlways() stores regardless, and
 * keys() lists keys in the order they were first written.
 */
#include "widgets/PropertyBag.h"

#include <QtTest>

class TestPropertyBag : public QObject
{
    Q_OBJECT

private slots:
    void keysMatchWithoutCase();
    void defaultIsNotStored();
    void writingTheDefaultDropsAnEarlierValue();
    void alwaysKeysAreStoredEvenWhenEmpty();
};

void TestPropertyBag::keysMatchWithoutCase()
{
    PropertyBag bag;
    bag.write(QStringLiteral("USeCustomColors"), true, false);
    QVERIFY(bag.contains(QStringLiteral("usecustomcolors")));
    QCOMPARE(bag.read(QStringLiteral("UseCustomColors"), false).toBool(), true);
    bag.write(QStringLiteral("usecustomcolors"), 5, 0);
    // The second write, spelled in lower case, updates the same entry; the key keeps its first
    // spelling.
    QCOMPARE(bag.keys(), QStringList{QStringLiteral("USeCustomColors")});
    QCOMPARE(bag.read(QStringLiteral("USECUSTOMCOLORS"), 0).toInt(), 5);
}

void TestPropertyBag::defaultIsNotStored()
{
    PropertyBag bag;
    bag.write(QStringLiteral("Caption"), QString(), QString());
    QVERIFY(!bag.contains(QStringLiteral("Caption")));
    // The reading default may differ from the writing one.
    QCOMPARE(bag.read(QStringLiteral("Caption"), QStringLiteral("isButton")).toString(),
             QStringLiteral("isButton"));
    // A single space differs from the empty default, so it is stored and read back intact.
    bag.write(QStringLiteral("Caption"), QStringLiteral(" "), QString());
    QCOMPARE(bag.read(QStringLiteral("Caption"), QStringLiteral("isButton")).toString(),
             QStringLiteral(" "));
}

void TestPropertyBag::writingTheDefaultDropsAnEarlierValue()
{
    PropertyBag bag;
    bag.write(QStringLiteral("Style"), 8, 3);
    bag.write(QStringLiteral("style"), 3, 3);
    QVERIFY(!bag.contains(QStringLiteral("Style")));
    QCOMPARE(bag.read(QStringLiteral("Style"), 3).toInt(), 3);
}

void TestPropertyBag::alwaysKeysAreStoredEvenWhenEmpty()
{
    PropertyBag bag;
    bag.writeAlways(QStringLiteral("Tooltiptitle"), QString());
    bag.writeAlways(QStringLiteral("ToolTipIcon"), 0);
    QCOMPARE(bag.keys(),
             (QStringList{QStringLiteral("Tooltiptitle"), QStringLiteral("ToolTipIcon")}));
}

QTEST_MAIN(TestPropertyBag)
#include "tst_PropertyBag.moc"
