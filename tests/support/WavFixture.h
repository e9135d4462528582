#pragma once

#include <QByteArray>
#include <QString>

// A mono 16-bit PCM sine tone of the given length, as the bytes of a RIFF/WAVE file.
QByteArray wavBytes(int milliseconds, int rate = 22050);
// Writes `bytes` to `path`, creating its folder; true when all of it was written.
bool writeFile(const QString &path, const QByteArray &bytes);
