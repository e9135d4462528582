/*
 * Builds small WAVE files in memory and writes byte arrays to disk, for tests that need real sound
 * files.
 */
#include "WavFixture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtMath>

QByteArray wavBytes(int milliseconds, int rate)
{
    // Only whole frames are kept: 30 ms at 22050 Hz gives 661 frames (661.5 truncated).
    const int frames = rate * milliseconds / 1000;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < frames; ++i)
        out << qint16(8000 * qSin(2 * M_PI * 440.0 * i / rate));

    QByteArray file;
    QDataStream w(&file, QIODevice::WriteOnly);
    w.setByteOrder(QDataStream::LittleEndian);
    w.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk and
    // 8 for the data header (36 in all), plus the samples.
    w << quint32(36 + pcm.size());
    w.writeRawData("WAVEfmt ", 8);
    // The fmt fields in order: chunk size 16, PCM format 1, one channel, sample rate, byte rate
    // (rate × 2), block align 2 and 16 bits per sample.
    w << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
      << quint16(16);
    w.writeRawData("data", 4);
    w << quint32(pcm.size());
    w.writeRawData(pcm.constData(), pcm.size());
    return file;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
