/*
 * The samples are normalised so that the loudest one reaches peak of 32767. They are then rounded
 * to little-endian 16-bit values and placed behind a 44-byte RIFF header made of one fmt chunk and
 * one data chunk.
 */
#include "Wav.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

QByteArray Wav::fromSamples(const std::vector<double> &samples, int sampleRate, double peak)
{
    double loudest = 0;
    for (double v : samples)
        loudest = std::max(loudest, std::abs(v));
    // Empty or all-zero input gives a scale of 0, which yields silence instead of a division by
    // zero.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;

    QByteArray pcm;
    {
        QDataStream out(&pcm, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        for (double v : samples)
            out << qint16(std::lround(v * scale));
    }

    QByteArray file;
    QDataStream w(&file, QIODevice::WriteOnly);
    w.setByteOrder(QDataStream::LittleEndian);
    w.writeRawData("RIFF", 4);
    // The 36 counts the header bytes that follow this field: "WAVE" (4), the fmt chunk (24) and
    // the data chunk header (8).
    w << quint32(36 + pcm.size());
    w.writeRawData("WAVE", 4);
    w.writeRawData("fmt ", 4);
    w << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(sampleRate)
      << quint32(sampleRate * 2) << quint16(2) << quint16(16);
    w.writeRawData("data", 4);
    w << quint32(pcm.size());
    w.writeRawData(pcm.constData(), pcm.size());
    return file;
}
