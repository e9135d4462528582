#include "EffectSounds.h"

#include "Wav.h"

#include <cmath>

namespace {

constexpr int kRate = 22050;
constexpr double Pi = 3.14159265358979323846;
// Well below the alarm chime's 0.7 of full scale.
constexpr double kPeak = 0.32;

// A soft plucked glass note: a few harmonics that die away, with a short fade-in so the onset
// does not click.
void addNote(std::vector<double> &mix, double startSec, double freq, double gain, double decay)
{
    const int start = int(startSec * kRate);
    const double attack = 0.006 * kRate;
    for (int i = std::max(start, 0); i < int(mix.size()); ++i) {
        const double t = double(i - start) / kRate;
        const double env = std::exp(-decay * t) * std::min(1.0, (i - start) / attack);
        const double v = std::sin(2 * Pi * freq * t) + 0.30 * std::sin(2 * Pi * 2 * freq * t) +
                         0.08 * std::sin(2 * Pi * 3 * freq * t);
        mix[size_t(i)] += gain * env * v;
    }
}

// Fades the last `seconds` to silence, so no effect ends in a click.
void fadeOut(std::vector<double> &mix, double seconds)
{
    const size_t n = std::min(mix.size(), size_t(seconds * kRate));
    for (size_t k = 0; k < n; ++k)
        mix[mix.size() - 1 - k] *= double(k) / double(n);
}

std::vector<double> silence(double seconds)
{
    return std::vector<double>(size_t(seconds * kRate), 0.0);
}

QByteArray finish(std::vector<double> mix)
{
    fadeOut(mix, 0.06);
    return Wav::fromSamples(mix, kRate, kPeak);
}

// A rising sparkle as the character appears: C6 E6 G6 C7 in quick succession.
QByteArray show()
{
    auto mix = silence(0.7);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i)
        addNote(mix, 0.055 * i, notes[i], 0.6 + 0.1 * i, 7.0);
    return finish(std::move(mix));
}

// The same sparkle falling, as it goes.
QByteArray hide()
{
    auto mix = silence(0.6);
    const double notes[] = {2093.0, 1568.0, 1318.5, 1046.5};
    for (int i = 0; i < 4; ++i)
        addNote(mix, 0.05 * i, notes[i], 0.8 - 0.1 * i, 8.0);
    return finish(std::move(mix));
}

// A friendly two-note "mm-hm" for the nod: G5 then C6.
QByteArray acknowledge()
{
    auto mix = silence(0.45);
    addNote(mix, 0.0, 784.0, 0.8, 11.0);
    addNote(mix, 0.11, 1046.5, 0.9, 9.0);
    return finish(std::move(mix));
}

// A bright little bell with the idea: E6 over a quiet A5.
QByteArray suggest()
{
    auto mix = silence(0.8);
    addNote(mix, 0.0, 880.0, 0.35, 5.0);
    addNote(mix, 0.0, 1318.5, 0.9, 4.5);
    addNote(mix, 0.09, 2637.0, 0.25, 9.0);
    return finish(std::move(mix));
}

} // namespace

std::vector<EffectSounds::Effect> EffectSounds::all()
{
    return {
        {QStringLiteral("show"), show()},
        {QStringLiteral("hide"), hide()},
        {QStringLiteral("acknowledge"), acknowledge()},
        {QStringLiteral("suggest"), suggest()},
    };
}
