#pragma once

#include <QByteArray>

// The default alarm sound: a soft two-note bell, as a 16-bit PCM mono WAV file.
namespace Chime {

constexpr int SampleRate = 44100;

// Little-endian RIFF/WAVE bytes, identical on every run.
QByteArray wavFile();

} // namespace Chime
