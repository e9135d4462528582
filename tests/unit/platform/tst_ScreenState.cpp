/*
 * Tests ScreenState by feeding each row's steps to setHiding and recording every hiddenChanged
 * with a QSignalSpy. The values sent must match the expected list in order, and isHidden must
 * match at the end. So a repeated report, or a source letting go while another still hides, must
 * send nothing.
 */
#include "platform/ScreenState.h"

#include <QSignalSpy>
#include <QTest>

using platform::ScreenState;

// The screen counts as hidden while any source hides it; the news goes out once per change of
// that answer, not once per source.
class TestScreenState : public QObject
{
    Q_OBJECT

private slots:
    void hiddenWhileAnySourceHides_data();
    void hiddenWhileAnySourceHides();
};

void TestScreenState::hiddenWhileAnySourceHides_data()
{
    // Each step: a source and what it says, e.g. "saver on", "lock off".
    QTest::addColumn<QStringList>("steps");
    // The answers sent out, in order.
    QTest::addColumn<QList<bool>>("news");
    QTest::addColumn<bool>("hiddenAtEnd");

    QTest::newRow("the saver comes and goes")
        << QStringList{"saver on", "saver off"} << QList<bool>{true, false} << false;
    QTest::newRow("a source repeating itself sends nothing new")
        << QStringList{"lock on", "lock on", "lock off", "lock off"} << QList<bool>{true, false}
        << false;
    // The lock still hides when the saver ends, so no false is sent and the screen stays hidden.
    QTest::newRow("a lock under the saver keeps it hidden when the saver ends")
        << QStringList{"saver on", "lock on", "saver off"} << QList<bool>{true} << true;
    QTest::newRow("shown only once the last source lets go")
        << QStringList{"gnome on",  "freedesktop on", "lock on",
                       "gnome off", "lock off",       "freedesktop off"}
        << QList<bool>{true, false} << false;
    // An off from a source while nothing hides changes no answer.
    QTest::newRow("a source that says off at the start sends nothing")
        << QStringList{"saver off", "freedesktop off"} << QList<bool>{} << false;
}

void TestScreenState::hiddenWhileAnySourceHides()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, news);
    QFETCH(bool, hiddenAtEnd);
    // Maps each step's first word to a source; every word used in the rows is in this table.
    const QHash<QString, ScreenState::Source> sources{
        {"saver", ScreenState::XScreenSaver},
        {"lock", ScreenState::SessionLock},
        {"freedesktop", ScreenState::FreedesktopScreenSaver},
        {"gnome", ScreenState::GnomeScreenSaver},
    };
    ScreenState state;
    QSignalSpy spy(&state, &ScreenState::hiddenChanged);
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        // Any second word other than "on" counts as off.
        state.setHiding(sources.value(parts[0]), parts[1] == QLatin1String("on"));
    }
    QList<bool> sent;
    // Each emission carries the new hidden value as its first argument.
    for (const QList<QVariant> &signal : spy)
        sent.append(signal.first().toBool());
    QCOMPARE(sent, news);
    QCOMPARE(state.isHidden(), hiddenAtEnd);
}

QTEST_GUILESS_MAIN(TestScreenState)
#include "tst_ScreenState.moc"
