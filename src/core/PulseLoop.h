#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

// Plays one decoded sound over and over into the PulseAudio server that the process would reach
// (PULSE_SERVER, the session's socket), for when nobody can see the screen. The stream holds
// seconds of sound in the server and asks for more in requests of seconds (kBufferedMs,
// kRequestMs); SDL's own stream leaves the request size to the server, which asks 20 to 90 times
// a minute. The server also tells the program each time it has played one of the shared memory
// blocks (64 kB) that carry the sound, so the fewer bytes a second, the fewer wake-ups: the
// caller gives a low rate (a block lasts 3 s at 11.025 kHz, mono).
//
// libpulse is loaded at run time, like the rest of the sound stack. The connection is made on
// the calling thread and takes a few milliseconds on a local server; libpulse's own thread then
// feeds the stream. Destroying the loop ends the stream at once: the server drops what it holds.
class PulseLoop
{
public:
    static constexpr int kBufferedMs = 24000;
    static constexpr int kRequestMs = 8000;

    // Interleaved 16-bit samples in the machine's byte order.
    struct Pcm
    {
        QByteArray bytes;
        int rate = 0;
        int channels = 0;
        int frameBytes() const { return 2 * channels; }
    };

    // Starts `pcm` `fromMs` into it, or returns null: libpulse missing, no server, a sound of no
    // whole frame. `ended` runs on libpulse's thread if the server ends the stream (it quit or
    // was restarted); the loop is silent from then on.
    static std::unique_ptr<PulseLoop> start(Pcm pcm, qint64 fromMs, std::function<void()> ended);
    ~PulseLoop();
    PulseLoop(const PulseLoop &) = delete;
    PulseLoop &operator=(const PulseLoop &) = delete;

private:
    PulseLoop() = default;
    struct Impl;
    std::unique_ptr<Impl> d;
};
