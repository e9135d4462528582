#pragma once

#include <QByteArray>

#include <vector>

// Packs synthesised samples into the bytes of a mono 16-bit PCM RIFF/WAVE file.
namespace Wav {

// `samples` are scaled so that the loudest one reaches `peak` (0 … 1) of full scale; the same
// samples always give the same bytes.
QByteArray fromSamples(const std::vector<double> &samples, int sampleRate, double peak);

} // namespace Wav
