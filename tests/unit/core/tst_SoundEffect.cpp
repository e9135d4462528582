#include "WavFixture.h"
#include "core/AudioDevice.h"
#include "core/SoundChannel.h"
#include "core/SoundEffect.h"

#include <QTemporaryDir>
#include <QtTest>

// Effects play on mixer channels of their own, beside the sound channel's alarm sound.
class TestSoundEffect : public QObject
{
    Q_OBJECT

private slots:
    void playsBesideTheAlarmSound();
    void bytesThatDoNotDecodeStaySilent_data();
    void bytesThatDoNotDecodeStaySilent();
};

void TestSoundEffect::playsBesideTheAlarmSound()
{
    QTemporaryDir dir;
    const QString alarm = dir.filePath(QStringLiteral("alarm.wav"));
    QVERIFY(writeFile(alarm, wavBytes(3000)));
    SoundChannel channel;
    QVERIFY(channel.open(alarm));
    channel.play();
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > 100, 2000);

    SoundEffect effect(wavBytes(200));
    QVERIFY(effect.play());
    QVERIFY(effect.isPlaying());
    QVERIFY(channel.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!effect.isPlaying(), 3000);
    // The alarm sound was neither stopped nor restarted by the effect.
    const qint64 after = channel.position();
    QVERIFY(channel.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(channel.position() > after, 2000);

    // Played again, it starts over; the alarm sound plays on.
    QVERIFY(effect.play());
    QVERIFY(effect.play());
    QVERIFY(channel.isPlaying());

    // Decoded again after the output was closed for being idle.
    channel.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!effect.isPlaying(), 3000);
    QVERIFY(AudioDevice::closeIfIdle());
    QVERIFY(effect.play());
    QVERIFY(effect.isPlaying());
    QVERIFY(AudioDevice::isOpen());
}

void TestSoundEffect::bytesThatDoNotDecodeStaySilent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a sound") << QByteArray(512, 'x');
    QTest::newRow("cut after the header") << wavBytes(200).left(30);
}

void TestSoundEffect::bytesThatDoNotDecodeStaySilent()
{
    QFETCH(QByteArray, bytes);
    SoundEffect effect(bytes);
    QVERIFY(!effect.play());
    QVERIFY(!effect.isPlaying());
    QVERIFY(!effect.play());
}

QTEST_GUILESS_MAIN(TestSoundEffect)
#include "tst_SoundEffect.moc"
