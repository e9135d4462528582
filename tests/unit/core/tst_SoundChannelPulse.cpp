#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "core/AudioDevice.h"
#include "core/SoundChannel.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The repeating sound under the long buffers, played into a PulseAudio server of the test's own
// (a null sink: no sound card needed), as SDL's PulseAudio driver would play it.
class TestSoundChannelPulse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void repeatingSoundMovesToItsOwnStreamAndBack();
    void alarmStartingUnseenGoesStraightToItsStream_data();
    void alarmStartingUnseenGoesStraightToItsStream();
    void serverGoneTheSoundGoesOn();
    void cleanup();
    void cleanupTestCase();

private:
    bool startServer();
    // The server's playback streams by name ("Alarm" for the loop, SDL's for the mixer's output).
    QStringList streams();

    FakeSteadyClock m_clock;
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_socket;
    QString m_short; // 0.3 s
    QString m_long;  // 70 s, longer than a loop takes
};

bool TestSoundChannelPulse::startServer()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("PULSE_CLIENTCONFIG"));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_server.setProcessEnvironment(env);
    m_server.setWorkingDirectory(m_dir.path());
    m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")), QIODevice::Append);
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("-n"), QStringLiteral("--load=module-null-sink"),
         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    if (!m_server.waitForStarted(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo(m_socket).exists() && waited.elapsed() < 10000)
        QTest::qWait(50);
    return QFileInfo(m_socket).exists();
}

QStringList TestSoundChannelPulse::streams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("-s"), m_socket, QStringLiteral("list"),
                                          QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    QStringList names;
    const QStringList lines = QString::fromUtf8(pactl.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("media.name = ")))
            names << trimmed.mid(13).remove(u'"');
    }
    return names;
}

void TestSoundChannelPulse::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        QSKIP("needs pulseaudio and pactl");
    QVERIFY(m_dir.isValid());
    m_socket = m_dir.filePath(QStringLiteral("native"));
    QVERIFY(startServer());
    qputenv("PULSE_SERVER", "unix:" + m_socket.toLocal8Bit());
    qunsetenv("PULSE_CLIENTCONFIG");
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    m_short = m_dir.filePath(QStringLiteral("short.wav"));
    m_long = m_dir.filePath(QStringLiteral("long.wav"));
    QVERIFY(writeFile(m_short, wavBytes(300)));
    QVERIFY(writeFile(m_long, wavBytes(70000, 8000)));
}

void TestSoundChannelPulse::cleanup()
{
    AudioDevice::setBuffering(AudioDevice::Buffering::Prompt);
    AudioDevice::closeIfIdle();
}

void TestSoundChannelPulse::cleanupTestCase()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

// The screen goes: the sound goes on from where it was in a stream of its own, and the mixer's
// output closes. The screen returns: the mixer plays the present repetition to its end.
void TestSoundChannelPulse::repeatingSoundMovesToItsOwnStreamAndBack()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    channel.setRepeating(true);
    channel.play();
    QCOMPARE(AudioDevice::outputRate(), 44100);
    QTRY_COMPARE(streams().size(), 1);
    QVERIFY(!streams().contains(QStringLiteral("Alarm")));
    m_clock.advanceMs(7250);

    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    QVERIFY(!AudioDevice::isOpen());
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 50);
    QTRY_COMPARE(streams(), QStringList{QStringLiteral("Alarm")});
    m_clock.advanceMs(100);
    QCOMPARE(channel.position(), 150);

    AudioDevice::setBuffering(AudioDevice::Buffering::Prompt);
    channel.setRepeating(false);
    QCOMPARE(AudioDevice::outputRate(), 44100);
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 150);
    QTRY_VERIFY(!streams().contains(QStringLiteral("Alarm")));
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 3000);
    QCOMPARE(channel.position(), 300);
}

void TestSoundChannelPulse::alarmStartingUnseenGoesStraightToItsStream_data()
{
    QTest::addColumn<bool>("longSound");
    QTest::addColumn<QStringList>("streams");
    QTest::newRow("0.3 s: a loop of its own") << false << QStringList{QStringLiteral("Alarm")};
    // Kept decoded, a long sound would take too much memory: it stays on the mixer.
    QTest::newRow("70 s: the mixer's long buffers") << true << QStringList();
}

// An alarm that comes while the screen saver is on; stopping it ends its stream at once.
void TestSoundChannelPulse::alarmStartingUnseenGoesStraightToItsStream()
{
    QFETCH(bool, longSound);
    QFETCH(QStringList, streams);
    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    SoundChannel channel;
    QVERIFY(channel.open(longSound ? m_long : m_short));
    channel.setRepeating(true);
    channel.play();
    QVERIFY(channel.isPlaying());
    if (longSound) {
        QCOMPARE(AudioDevice::outputRate(), 11025);
        QTRY_COMPARE(this->streams().size(), 1);
        QVERIFY(!this->streams().contains(QStringLiteral("Alarm")));
    } else {
        // The output opened only to decode the sound, and closes once idle.
        QTRY_VERIFY_WITH_TIMEOUT(!AudioDevice::isOpen(), AudioDevice::kIdleCloseMs + 2000);
        QTRY_COMPARE_WITH_TIMEOUT(this->streams(), streams, 15000);
    }
    m_clock.advanceMs(1000);
    QCOMPARE(channel.position(), longSound ? 1000 : 100);
    channel.stop();
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), longSound ? 1000 : 100);
    if (!longSound)
        QTRY_COMPARE(this->streams(), QStringList());
}

// The server quits (or restarts) while nobody can see the screen: the sound goes on through
// whatever SDL finds next, here its silent driver.
void TestSoundChannelPulse::serverGoneTheSoundGoesOn()
{
    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    channel.setRepeating(true);
    channel.play();
    QTRY_COMPARE_WITH_TIMEOUT(streams(), QStringList{QStringLiteral("Alarm")}, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!AudioDevice::isOpen(), AudioDevice::kIdleCloseMs + 2000);

    cleanupTestCase();
    QTRY_VERIFY(AudioDevice::isOpen());
    QVERIFY(channel.isPlaying());
    m_clock.advanceMs(250);
    QCOMPARE(channel.position(), 250);
    QTest::qWait(700);
    QVERIFY(channel.isPlaying());
    channel.stop();
}

QTEST_GUILESS_MAIN(TestSoundChannelPulse)
#include "tst_SoundChannelPulse.moc"
