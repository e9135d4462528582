/*
 * Tests how forcedQtPlatform picks a Qt platform from a given environment, and that
 * chooseSessionPlatform and sendPixelsThroughTheConnection write their choices into this process's
 * environment. forcedPlatform builds a QProcessEnvironment from the row's NAME=value strings, so
 * it changes nothing global. The last two tests change real variables and restore each one, as set
 * or unset, before any comparison. A failing comparison therefore still leaves the environment as
 * it was.
 */
#include "platform/SessionPlatform.h"

#include <QTest>

// Which display platform the program asks Qt for, from the session's environment.
class TestSessionPlatform : public QObject
{
    Q_OBJECT

private slots:
    void forcedPlatform_data();
    void forcedPlatform();
    void choiceReachesQt();
    void sharedMemoryImagesOffUnlessTheUserSays();
};

void TestSessionPlatform::forcedPlatform_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QByteArray>("platform");

    // An empty expected platform means none is forced and Qt picks its own.
    const QStringList wayland = {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"};
    QTest::newRow("X11 session: Qt chooses")
        << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
    QTest::newRow("Wayland with XWayland runs on X11")
        << wayland + QStringList{"DISPLAY=:0"} << QByteArray("xcb");
    // The session type matches whatever its letter case.
    QTest::newRow("session type in capitals")
        << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:1"} << QByteArray("xcb");
    QTest::newRow("a Wayland display without session type")
        << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << QByteArray("xcb");
    QTest::newRow("Wayland without an X server: Qt chooses") << wayland << QByteArray();
    // DISPLAY set to an empty value counts as no X server.
    QTest::newRow("empty DISPLAY is no X server")
        << wayland + QStringList{"DISPLAY="} << QByteArray();
    QTest::newRow("the user's QT_QPA_PLATFORM wins")
        << wayland + QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << QByteArray();
    // Only a non-empty QT_QPA_PLATFORM counts as the user's choice; an empty one still gets "xcb".
    QTest::newRow("an empty QT_QPA_PLATFORM chooses nothing")
        << wayland + QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM="} << QByteArray("xcb");
    QTest::newRow("opting out runs natively")
        << wayland + QStringList{"DISPLAY=:0", "TOLVANE_NATIVE_WAYLAND=1"} << QByteArray();
    // The opt-out is read by value: "1" opts out, while "0" leaves the choice of "xcb".
    QTest::newRow("opting out with 0 does not")
        << wayland + QStringList{"DISPLAY=:0", "TOLVANE_NATIVE_WAYLAND=0"} << QByteArray("xcb");
}

void TestSessionPlatform::forcedPlatform()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);
    QProcessEnvironment env;
    for (const QString &v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    QCOMPARE(platform::forcedQtPlatform(env), platform);
}

// The choice is made through QT_QPA_PLATFORM, which Qt reads when the application object is
// made (this test's own was made on the offscreen platform already).
void TestSessionPlatform::choiceReachesQt()
{
    // Each variable is saved with whether it was set, since an empty value and an unset variable
    // lead to different choices.
    const char *names[] = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DISPLAY",
                           "TOLVANE_NATIVE_WAYLAND"};
    QList<QPair<QByteArray, bool>> saved;
    for (const char *name : names)
        saved.append({qgetenv(name), qEnvironmentVariableIsSet(name)});
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("TOLVANE_NATIVE_WAYLAND");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("DISPLAY", ":7");

    // The environment now shows a Wayland session with an X server, for which the expected choice
    // is "xcb".
    platform::chooseSessionPlatform();
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");

    for (int i = 0; i < saved.size(); ++i) {
        if (saved[i].second)
            qputenv(names[i], saved[i].first);
        else
            qunsetenv(names[i]);
    }
    QCOMPARE(chosen, QByteArray("xcb"));
}

void TestSessionPlatform::sharedMemoryImagesOffUnlessTheUserSays()
{
    const QByteArray saved = qgetenv("QT_XCB_NO_MITSHM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    qunsetenv("QT_XCB_NO_MITSHM");
    // With the variable unset, the call sets it to "1".
    platform::sendPixelsThroughTheConnection();
    const QByteArray chosen = qgetenv("QT_XCB_NO_MITSHM");
    qputenv("QT_XCB_NO_MITSHM", "0");
    // With the user's "0" already there, the call leaves it alone.
    platform::sendPixelsThroughTheConnection();
    const QByteArray kept = qgetenv("QT_XCB_NO_MITSHM");
    if (wasSet)
        qputenv("QT_XCB_NO_MITSHM", saved);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
    QCOMPARE(chosen, QByteArray("1"));
    QCOMPARE(kept, QByteArray("0"));
}

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "tst_SessionPlatform.moc"
