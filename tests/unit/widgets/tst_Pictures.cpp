#include "widgets/Pictures.h"

#include <QtTest>

// The table of drawn pictures: every name draws something of its size, no two names draw the
// same picture, and a name not in the table draws nothing.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyNameDrawsItsOwnPicture();
};

void TestPictures::everyNameDrawsItsOwnPicture()
{
    const QStringList names = pictures::names();
    QVERIFY(names.contains(QStringLiteral("close")));
    QList<QImage> seen;
    for (const QString &name : names) {
        const QImage image = pictures::picture(name).toImage();
        const int side = name == QLatin1String("alarmClock32") ? 32 : 16;
        QCOMPARE(image.size(), QSize(side, side));
        int opaque = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 200;
        QVERIFY2(opaque > side, qPrintable(name));
        QVERIFY2(!seen.contains(image), qPrintable(name + " looks like another picture"));
        seen << image;
    }
    QVERIFY(pictures::picture(QStringLiteral("Close")).isNull());
    QVERIFY(pictures::picture(QString()).isNull());
}

QTEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
