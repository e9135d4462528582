#include "widgets/ProgramIcon.h"

#include <QPainter>
#include <QtTest>

// The program's icon as windows hand it to the desktop: it offers every size of kSizes and is
// drawn sharp at whatever size is asked for, as the drawing itself, not scaled from a neighbour.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void offersEverySize();
    void drawnAtTheSizeAskedFor_data();
    void drawnAtTheSizeAskedFor();
};

void TestProgramIcon::offersEverySize()
{
    QList<QSize> expected;
    for (const int size : ProgramIcon::kSizes)
        expected.append(QSize(size, size));
    const QIcon icon = ProgramIcon::icon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected);
}

void TestProgramIcon::drawnAtTheSizeAskedFor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset"); // where the square drawing sits in a wider or taller one
    QTest::newRow("16, the smallest offered") << QSize(16, 16) << QPoint(0, 0);
    QTest::newRow("48") << QSize(48, 48) << QPoint(0, 0);
    QTest::newRow("256, the largest offered") << QSize(256, 256) << QPoint(0, 0);
    QTest::newRow("20, between two offered") << QSize(20, 20) << QPoint(0, 0);
    QTest::newRow("40, between two offered") << QSize(40, 40) << QPoint(0, 0);
    QTest::newRow("wider than high: centred") << QSize(40, 24) << QPoint(8, 0);
    QTest::newRow("higher than wide: centred") << QSize(24, 30) << QPoint(0, 3);
}

void TestProgramIcon::drawnAtTheSizeAskedFor()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);
    const int side = std::min(size.width(), size.height());
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        p.drawImage(offset, ProgramIcon::image(side));
    }
    const QPixmap drawn = ProgramIcon::icon().pixmap(size);
    QCOMPARE(drawn.size(), size);
    QCOMPARE(drawn.toImage().convertToFormat(expected.format()), expected);
}

QTEST_MAIN(TestProgramIcon)
#include "tst_ProgramIcon.moc"
