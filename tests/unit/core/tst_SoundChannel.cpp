#include "FakeTimeSource.h"
#include "WavFixture.h"
#include "core/AudioDevice.h"
#include "core/SoundChannel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

class TestSoundChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToItsEndAndStaysThere();
    void playRestartsFromTheBeginning();
    void stopFreezesThePosition();
    void openReplacesThePreviousSound();
    void anotherChannelPlayingStopsThisOne();
    void unreadableFilesFailQuietly_data();
    void unreadableFilesFailQuietly();
    void closeIsHarmless();
    void fifoFailsWithoutWaiting();
    void twoGigabyteFilesKeepMemoryBounded_data();
    void twoGigabyteFilesKeepMemoryBounded();
    void fileDeletedWhilePlaying();
    void defaultAlarmSoundPlays();
    void uncheckedOpenLoadsNothingUntilUsed();
    void outputOpenOnlyAroundPlay();
    void repeatingGoesOnPastTheEnd();
    void repeatingSoundHoldsTheOutputWithoutWatching();
    void bufferingSwitchKeepsTheSoundGoing_data();
    void bufferingSwitchKeepsTheSoundGoing();
    void bufferingOfAClosedOutputAppliesAtItsOpen();
    void cleanup();

private:
    // Positions follow this clock; whether a sound still plays is up to the mixer, which plays
    // in real time (SDL's silent driver included), so only a test of a sound's end waits.
    FakeSteadyClock m_clock;
    QTemporaryDir m_dir;
    QString m_short; // 0.3 s
    QString m_long;  // 20 s: it plays on, in real time, for as long as any test runs
};

void TestSoundChannel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Folder names with spaces and non-ASCII characters are common for user sounds.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("声音 文件")));
    m_short = m_dir.filePath(QStringLiteral("声音 文件/short.wav"));
    m_long = m_dir.filePath(QStringLiteral("long.wav"));
    QVERIFY(writeFile(m_short, wavBytes(300)));
    QVERIFY(writeFile(m_long, wavBytes(20000)));
}

void TestSoundChannel::playsToItsEndAndStaysThere()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    QVERIFY(channel.isOpen());
    QCOMPARE(channel.position(), 0);

    channel.play();
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 0);
    m_clock.advanceMs(120);
    QCOMPARE(channel.position(), 120);
    m_clock.advanceMs(1000);
    QCOMPARE(channel.position(), 300); // no further than its length, ended or not

    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 3000);
    QCOMPARE(channel.position(), 300);
    m_clock.advanceMs(500);
    QCOMPARE(channel.position(), 300);
}

void TestSoundChannel::playRestartsFromTheBeginning()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    channel.play();
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 3000);
    QCOMPARE(channel.position(), 300);

    channel.play();
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 0);
    m_clock.advanceMs(40);
    QCOMPARE(channel.position(), 40);
    // Restarting while it still plays starts over as well.
    SoundChannel longer;
    QVERIFY(longer.open(m_long));
    longer.play();
    m_clock.advanceMs(300);
    QVERIFY(longer.isPlaying());
    QCOMPARE(longer.position(), 300);
    longer.play();
    QCOMPARE(longer.position(), 0);
    QVERIFY(longer.isPlaying());
}

void TestSoundChannel::stopFreezesThePosition()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_long));
    channel.play();
    m_clock.advanceMs(200);
    channel.stop();
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), 200);
    m_clock.advanceMs(400);
    QCOMPARE(channel.position(), 200);
    QVERIFY(channel.isOpen());

    // The file stays open: it plays again from the beginning.
    channel.play();
    QCOMPARE(channel.position(), 0);
    m_clock.advanceMs(30);
    QCOMPARE(channel.position(), 30);
    channel.stop();
}

void TestSoundChannel::openReplacesThePreviousSound()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_long));
    channel.play();
    m_clock.advanceMs(100);
    QCOMPARE(channel.position(), 100);

    QVERIFY(channel.open(m_short));
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), 0);
    channel.play();
    m_clock.advanceMs(1000);
    QCOMPARE(channel.position(), 300); // the short sound's length, not the long one's
}

void TestSoundChannel::anotherChannelPlayingStopsThisOne()
{
    // The mixer has one music stream: a second channel that plays takes it over, and the first
    // then reports a position that no longer moves.
    SoundChannel first;
    SoundChannel second;
    QVERIFY(first.open(m_long));
    QVERIFY(second.open(m_long));
    first.play();
    m_clock.advanceMs(100);
    second.play();
    QVERIFY(!first.isPlaying());
    QVERIFY(second.isPlaying());
    QCOMPARE(first.position(), 100);
    m_clock.advanceMs(300);
    QCOMPARE(first.position(), 100);
    QCOMPARE(second.position(), 300);
    second.close();
    QCOMPARE(first.position(), 100);
}

void TestSoundChannel::unreadableFilesFailQuietly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: do not create the file

    QTest::newRow("missing file") << "missing.wav" << QByteArray();
    QTest::newRow("empty file") << "empty.wav" << QByteArray("");
    QTest::newRow("random bytes") << "noise.wav" << QByteArray(4096, '\x5a');
    QTest::newRow("text named mp3") << "text.mp3" << QByteArray("this is not a sound\n");
    QTest::newRow("wave header cut short") << "cut.wav" << wavBytes(300).left(20);
    QTest::newRow("folder, not a file") << "adir" << QByteArray("dir");
    QTest::newRow("empty path") << "" << QByteArray();
}

void TestSoundChannel::unreadableFilesFailQuietly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    QString path;
    if (!name.isEmpty()) {
        path = m_dir.filePath(QStringLiteral("bad/") + name);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bad")));
        if (name == QLatin1String("adir"))
            QVERIFY(QDir().mkpath(path));
        else if (!bytes.isNull())
            QVERIFY(writeFile(path, bytes));
    }

    SoundChannel channel;
    QVERIFY(!channel.open(path));
    QVERIFY(!channel.isOpen());
    channel.play();
    m_clock.advanceMs(100);
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), 0);
    channel.stop();
    QCOMPARE(channel.position(), 0);

    // A failed open also drops the sound that was open before it.
    QVERIFY(channel.open(m_short));
    QVERIFY(!channel.open(path));
    QVERIFY(!channel.isOpen());
    channel.play();
    QCOMPARE(channel.position(), 0);

    // Left unchecked, the file is refused at the channel's first use, and plays nothing.
    QVERIFY(channel.open(m_short));
    channel.openUnchecked(path);
    channel.play();
    QTest::qWait(100);
    QCOMPARE(channel.position(), 0);
    QVERIFY(!channel.isOpen());
}

void TestSoundChannel::closeIsHarmless()
{
    SoundChannel channel;
    channel.close();
    channel.close();
    channel.stop();
    QCOMPARE(channel.position(), 0);

    QVERIFY(channel.open(m_long));
    channel.play();
    m_clock.advanceMs(50);
    QCOMPARE(channel.position(), 50);
    channel.close();
    QVERIFY(!channel.isOpen());
    QCOMPARE(channel.position(), 0);
    channel.play();
    channel.close();

    // The channel works again after it was closed.
    QVERIFY(channel.open(m_short));
    channel.play();
    QVERIFY(channel.isPlaying());
    m_clock.advanceMs(50);
    QCOMPARE(channel.position(), 50);
}

void TestSoundChannel::fifoFailsWithoutWaiting()
{
    // Opening a FIFO for reading waits for a writer that never comes.
    const QString path = m_dir.filePath(QStringLiteral("pipe.wav"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    SoundChannel channel;
    QVERIFY(!channel.open(path));
    channel.play();
    QCOMPARE(channel.position(), 0);
}

static long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Bytes this process has read through any file so far (the kernel's count, page cache and
// holes in sparse files included).
static qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar: ");
    return at < 0 ? -1 : text.mid(at + 7, text.indexOf('\n', at) - at - 7).toLongLong();
}

void TestSoundChannel::twoGigabyteFilesKeepMemoryBounded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("waveHeader");
    QTest::newRow("nothing, named .wav") << "zeros.wav" << false;
    QTest::newRow("nothing, named .mp3") << "zeros.mp3" << false;
    QTest::newRow("nothing, named .ogg") << "zeros.ogg" << false;
    QTest::newRow("nothing, named .flac") << "zeros.flac" << false;
    QTest::newRow("behind a wave header") << "silence.wav" << true;
}

void TestSoundChannel::twoGigabyteFilesKeepMemoryBounded()
{
    QFETCH(QString, name);
    QFETCH(bool, waveHeader);
    // Sparse: two gigabytes that take no room on the disk.
    constexpr qint64 size = 2LL << 30;
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (waveHeader) {
        QByteArray header = wavBytes(10).left(44);
        qToLittleEndian<quint32>(quint32(size - 8), header.data() + 4);
        qToLittleEndian<quint32>(quint32(size - 44), header.data() + 40);
        file.write(header);
    }
    QVERIFY(file.resize(size));
    file.close();

    const long memoryBefore = peakMemoryKb();
    const qint64 readBefore = bytesRead();
    QVERIFY(readBefore >= 0);
    SoundChannel channel;
    QCOMPARE(channel.open(file.fileName()), waveHeader);
    channel.play();
    m_clock.advanceMs(300);
    QCOMPARE(channel.position() > 0, waveHeader);
    channel.stop();
    channel.close();
    // Neither held in memory nor searched through: a file is judged by its first bytes.
    const long grownKb = peakMemoryKb() - memoryBefore;
    QVERIFY2(grownKb < 64 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grownKb)));
    const qint64 read = bytesRead() - readBefore;
    QVERIFY2(read < 64 << 20, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    QVERIFY(QFile::remove(file.fileName()));
}

void TestSoundChannel::fileDeletedWhilePlaying()
{
    const QString path = m_dir.filePath(QStringLiteral("going.wav"));
    QVERIFY(writeFile(path, wavBytes(20000)));
    SoundChannel channel;
    QVERIFY(channel.open(path));
    channel.play();
    m_clock.advanceMs(100);
    QVERIFY(QFile::remove(path));

    // The open file plays on, and again from the beginning, also from a decoder made anew after
    // the output was closed for being idle.
    m_clock.advanceMs(900);
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 1000);
    channel.play();
    QCOMPARE(channel.position(), 0);
    channel.stop();
    QVERIFY(AudioDevice::closeIfIdle());
    channel.play();
    QVERIFY(channel.isPlaying());
    m_clock.advanceMs(100);
    QCOMPARE(channel.position(), 100);
    channel.stop();
    // Opening it again fails quietly.
    QVERIFY(!channel.open(path));
    channel.play();
    QCOMPARE(channel.position(), 0);
}

void TestSoundChannel::defaultAlarmSoundPlays()
{
    // The chime the build generates: a real sound of one to two seconds.
    SoundChannel channel;
    QVERIFY2(channel.open(QStringLiteral(TOLVANE_DEFAULT_SOUND)), TOLVANE_DEFAULT_SOUND);
    channel.play();
    QVERIFY(channel.isPlaying());
    m_clock.advanceMs(500);
    QCOMPARE(channel.position(), 500);
    m_clock.advanceMs(5000);
    const qint64 end = channel.position(); // its length
    QVERIFY2(end >= 1000 && end <= 2000, qPrintable(QString::number(end)));
    channel.stop();
    m_clock.advanceMs(300);
    QCOMPARE(channel.position(), end);
}

// Threads of this process: the open audio output has one of its own.
static int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Whether the sound stack's library is mapped into this process.
static bool soundStackLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2_mixer");
}

void TestSoundChannel::uncheckedOpenLoadsNothingUntilUsed()
{
    AudioDevice::closeIfIdle(); // whatever an earlier test left open
    QVERIFY(!soundStackLoaded());

    SoundChannel channel;
    channel.openUnchecked(m_short);
    channel.stop();
    QVERIFY(!soundStackLoaded());
    QVERIFY(channel.isOpen()); // the question needs the check: it decodes
    QVERIFY(soundStackLoaded());
    channel.play();
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() >= 250, 2000);

    // A sound cut short is taken unchecked, and refused once the channel is asked.
    const QString cut = m_dir.filePath(QStringLiteral("cut.wav"));
    QVERIFY(writeFile(cut, wavBytes(300).left(20)));
    channel.openUnchecked(cut);
    QVERIFY(!channel.isPlaying());
    QVERIFY(!channel.isOpen());
    QCOMPARE(channel.position(), 0);
}

void TestSoundChannel::outputOpenOnlyAroundPlay()
{
    AudioDevice::closeIfIdle(); // whatever an earlier test left open
    QVERIFY(!AudioDevice::isOpen());
    QVERIFY(!soundStackLoaded());
    const int closedThreads = threadCount();

    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    QVERIFY(soundStackLoaded()); // the file was checked by decoding it
    channel.play();
    QVERIFY(AudioDevice::isOpen());
    QVERIFY(threadCount() > closedThreads);
    QVERIFY(!AudioDevice::closeIfIdle()); // it plays: the output stays
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 2000);
    const qint64 end = channel.position();

    // Once nothing plays the output closes and takes its thread along; the channel keeps its
    // sound and its position, and plays again from the beginning.
    QVERIFY(AudioDevice::closeIfIdle());
    QVERIFY(!AudioDevice::isOpen());
    QVERIFY(!soundStackLoaded());
    QCOMPARE(threadCount(), closedThreads);
    QVERIFY(channel.isOpen());
    QCOMPARE(channel.position(), end);
    channel.play();
    QVERIFY(AudioDevice::isOpen());
    m_clock.advanceMs(20);
    QCOMPARE(channel.position(), 20);
    channel.stop();
    const qint64 stopped = channel.position();
    QVERIFY(AudioDevice::isOpen()); // until the idle delay has passed
    QVERIFY(AudioDevice::closeIfIdle());
    QCOMPARE(channel.position(), stopped);
    QVERIFY(!channel.isPlaying());
}

void TestSoundChannel::cleanup()
{
    AudioDevice::setBuffering(AudioDevice::Buffering::Prompt);
    AudioDevice::closeIfIdle(); // the short buffers from the next opening on
}

void TestSoundChannel::repeatingGoesOnPastTheEnd()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    QVERIFY(!channel.isRepeating());
    channel.setRepeating(true);
    channel.play();
    m_clock.advanceMs(450);
    QCOMPARE(channel.position(), 150); // the place in the second repetition
    // Past the 300 ms sound's end in real time, the mixer has started it again by itself.
    QTest::qWait(700);
    QVERIFY(channel.isPlaying());

    // Once more: it plays its present repetition to the end, from where it is, and stays there.
    channel.setRepeating(false);
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), 150);
    m_clock.advanceMs(100);
    QCOMPARE(channel.position(), 250);
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 3000);
    QCOMPARE(channel.position(), 300);

    // Stopped, it stays stopped whatever the way.
    channel.setRepeating(true);
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), 300);
}

// The idle delay looks every few seconds whether the output can close; a sound that repeats
// until stopped would have it wake the program for nothing all the while.
void TestSoundChannel::repeatingSoundHoldsTheOutputWithoutWatching()
{
    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    channel.setRepeating(true);
    channel.play();
    auto *delay =
        QCoreApplication::instance()->findChild<QTimer *>(QStringLiteral("AudioIdleDelay"));
    QVERIFY(delay && delay->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!delay->isActive(), AudioDevice::kIdleCloseMs + 2000);
    QVERIFY(AudioDevice::isOpen());
    QVERIFY(channel.isPlaying());

    // Played once to its end, the sound lets the output close again.
    channel.setRepeating(false);
    QVERIFY(delay->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!AudioDevice::isOpen(), AudioDevice::kIdleCloseMs + 3000);
}

void TestSoundChannel::bufferingSwitchKeepsTheSoundGoing_data()
{
    QTest::addColumn<bool>("repeating");
    QTest::addColumn<qint64>("advanceMs");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("aSecondLater");
    QTest::newRow("once, 5 s into 20 s") << false << qint64(5000) << qint64(5000) << qint64(6000);
    QTest::newRow("0.3 s repeating, 7.25 s in")
        << true << qint64(7250) << qint64(50) << qint64(150);
}

void TestSoundChannel::bufferingSwitchKeepsTheSoundGoing()
{
    QFETCH(bool, repeating);
    QFETCH(qint64, advanceMs);
    QFETCH(qint64, position);
    QFETCH(qint64, aSecondLater);
    SoundChannel channel;
    QVERIFY(channel.open(repeating ? m_short : m_long));
    channel.setRepeating(repeating);
    channel.play();
    QCOMPARE(AudioDevice::outputRate(), 44100);
    m_clock.advanceMs(advanceMs);

    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    QCOMPARE(AudioDevice::outputRate(), 11025);
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.isRepeating(), repeating);
    QCOMPARE(channel.position(), position); // goes on from where it was
    m_clock.advanceMs(1000);
    QCOMPARE(channel.position(), aSecondLater);

    // Back to the short buffers at the next opening: closing the long ones takes seconds.
    AudioDevice::setBuffering(AudioDevice::Buffering::Prompt);
    QCOMPARE(AudioDevice::outputRate(), 11025);
    QVERIFY(channel.isPlaying());
    QCOMPARE(channel.position(), aSecondLater);
    channel.stop();
    QVERIFY(AudioDevice::closeIfIdle());
    QCOMPARE(channel.position(), aSecondLater);
    channel.play();
    QCOMPARE(AudioDevice::outputRate(), 44100);
    QCOMPARE(channel.position(), 0);

    // A stopped sound stays stopped across a switch, and with nothing to go on the output
    // closes rather than opening again.
    m_clock.advanceMs(120);
    channel.stop();
    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    QVERIFY(!AudioDevice::isOpen());
    QVERIFY(!channel.isPlaying());
    QCOMPARE(channel.position(), 120);
}

void TestSoundChannel::bufferingOfAClosedOutputAppliesAtItsOpen()
{
    QVERIFY(AudioDevice::closeIfIdle()); // whatever an earlier test left open
    AudioDevice::setBuffering(AudioDevice::Buffering::Frugal);
    QVERIFY(!AudioDevice::isOpen()); // nothing opened it for the change
    QCOMPARE(AudioDevice::outputRate(), 0);

    SoundChannel channel;
    QVERIFY(channel.open(m_short));
    channel.play();
    QCOMPARE(AudioDevice::outputRate(), 11025);
    QTRY_VERIFY_WITH_TIMEOUT(!channel.isPlaying(), 3000);
    QCOMPARE(channel.position(), 300);
}

QTEST_GUILESS_MAIN(TestSoundChannel)
#include "tst_SoundChannel.moc"
