#include "app/IdlePreparation.h"

#include <QtTest>

class TestIdlePreparation : public QObject
{
    Q_OBJECT

private slots:
    void stepsRunInOrderWithTheLoopBetween();
};

// No step runs before the event loop turns, and what comes meanwhile (input, the clock's tick)
// is handled between two steps, not after the last.
void TestIdlePreparation::stepsRunInOrderWithTheLoopBetween()
{
    IdlePreparation preparation;
    QStringList log;
    preparation.add([&] {
        log << QStringLiteral("step 1");
        QMetaObject::invokeMethod(
            &preparation, [&] { log << QStringLiteral("event"); }, Qt::QueuedConnection);
    });
    preparation.add([&] { log << QStringLiteral("step 2"); });
    preparation.start();
    QVERIFY(log.isEmpty());
    QVERIFY(!preparation.isDone());

    QTRY_VERIFY(preparation.isDone());
    QCOMPARE(log, (QStringList{"step 1", "event", "step 2"}));
}

QTEST_GUILESS_MAIN(TestIdlePreparation)
#include "tst_IdlePreparation.moc"
