#include "Chime.h"

#include "Wav.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// One struck bell: inharmonic partials, each fading at its own rate, the higher ones faster.
// A short attack ramp keeps the onset from clicking.
void addBell(std::vector<double> &mix, double startSec, double freq, double gain)
{
    struct Partial
    {
        double ratio, amp, decay;
    };
    static const Partial partials[] = {
        {0.50, 0.20, 1.6}, {1.00, 1.00, 2.2}, {2.00, 0.45, 3.5},
        {2.76, 0.25, 5.0}, {4.07, 0.12, 7.0}, {5.40, 0.06, 9.0},
    };
    const int start = int(startSec * Chime::SampleRate);
    const double attack = 0.004 * Chime::SampleRate;
    for (int i = start; i < int(mix.size()); ++i) {
        const double t = double(i - start) / Chime::SampleRate;
        double v = 0;
        for (const Partial &p : partials)
            v += p.amp * std::exp(-p.decay * t) * std::sin(2 * Pi * freq * p.ratio * t);
        const double ramp = (i - start) < attack ? (i - start) / attack : 1.0;
        mix[size_t(i)] += gain * ramp * v;
    }
}

} // namespace

QByteArray Chime::wavFile()
{
    const double seconds = 1.6;
    std::vector<double> mix(size_t(seconds * SampleRate), 0.0);
    addBell(mix, 0.00, 1318.51, 0.55); // E6
    addBell(mix, 0.28, 1046.50, 0.60); // C6

    // Fade the tail to silence over the last 0.3 s so the loop restarts cleanly.
    const size_t fadeFrom = mix.size() - size_t(0.3 * SampleRate);
    for (size_t i = fadeFrom; i < mix.size(); ++i)
        mix[i] *= double(mix.size() - i) / double(mix.size() - fadeFrom);

    return Wav::fromSamples(mix, SampleRate, 0.7);
}
