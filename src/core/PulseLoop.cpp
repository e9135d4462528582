/*
 * Loads libpulse's functions at run time and plays one sound in a loop through a threaded main
 * loop. start() checks and trims the sound and sets where to begin. It then starts the main loop's
 * thread and, under its lock, connects a context and a playback stream, waiting on state callbacks
 * that signal the loop. Once the stream is ready, libpulse's thread calls fill() for each request.
 * Destroying the Impl detaches its callbacks before it disconnects, then stops and frees the loop.
 */
#include "core/PulseLoop.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <utility>

#include <dlfcn.h>

namespace {

// Each libpulse function the code calls, named once. The list expands into member pointers of the
// same name and type, and again into dlsym lookups, so the two cannot differ.
#define TOLVANE_PULSE_FUNCTIONS(F)                                                                 \
    F(pa_threaded_mainloop_new)                                                                    \
    F(pa_threaded_mainloop_free)                                                                   \
    F(pa_threaded_mainloop_start)                                                                  \
    F(pa_threaded_mainloop_stop)                                                                   \
    F(pa_threaded_mainloop_lock)                                                                   \
    F(pa_threaded_mainloop_unlock)                                                                 \
    F(pa_threaded_mainloop_wait)                                                                   \
    F(pa_threaded_mainloop_signal)                                                                 \
    F(pa_threaded_mainloop_get_api)                                                                \
    F(pa_threaded_mainloop_set_name)                                                               \
    F(pa_context_new)                                                                              \
    F(pa_context_set_state_callback)                                                               \
    F(pa_context_connect)                                                                          \
    F(pa_context_get_state)                                                                        \
    F(pa_context_disconnect)                                                                       \
    F(pa_context_unref)                                                                            \
    F(pa_stream_new)                                                                               \
    F(pa_stream_set_state_callback)                                                                \
    F(pa_stream_set_write_callback)                                                                \
    F(pa_stream_connect_playback)                                                                  \
    F(pa_stream_get_state)                                                                         \
    F(pa_stream_write)                                                                             \
    F(pa_stream_disconnect)                                                                        \
    F(pa_stream_unref)

// libpulse's functions, resolved once. The library stays loaded for the run: SDL has loaded it
// before any loop plays, and it is linked not to be unloaded anyway.
struct PulseLibrary
{
#define TOLVANE_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    TOLVANE_PULSE_FUNCTIONS(TOLVANE_PULSE_MEMBER)
#undef TOLVANE_PULSE_MEMBER

    static const PulseLibrary *load()
    {
        // A function-local static, so the lookup runs once on the first call, and concurrent first
        // calls wait for it. A failure is kept as null and never tried again.
        static const PulseLibrary *const library = []() -> const PulseLibrary * {
            // RTLD_LOCAL keeps libpulse's symbols out of the global namespace; the code reaches
            // them only through the pointers resolved below.
            void *handle = ::dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL);
            if (!handle)
                return nullptr;
            static PulseLibrary resolved;
            // Ends false if any one name is missing. load() then returns null instead of a table
            // with a null pointer in it.
            bool complete = true;
#define TOLVANE_PULSE_RESOLVE(name)                                                                \
    resolved.name = reinterpret_cast<decltype(resolved.name)>(::dlsym(handle, #name));             \
    complete = complete && resolved.name;
            TOLVANE_PULSE_FUNCTIONS(TOLVANE_PULSE_RESOLVE)
#undef TOLVANE_PULSE_RESOLVE
            return complete ? &resolved : nullptr;
        }();
        return library;
    }
};

} // namespace

struct PulseLoop::Impl
{
    const PulseLibrary &pa;
    Pcm pcm;
    size_t offset = 0; // where the next request starts; touched by libpulse's thread only
    std::function<void()> ended;
    pa_threaded_mainloop *mainloop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    bool ready = false; // the stream played: an end from here on is reported

    explicit Impl(const PulseLibrary &library) : pa(library) {}

    // Whole frames for `ms`, then bytes. For example, 11025 Hz mono and 8000 ms gives 88200 frames
    // of 2 bytes, which is 176400 bytes. qint64 keeps rate times ms from overflowing an int at
    // high rates.
    size_t bytesFor(int ms) const
    {
        return size_t(qint64(pcm.rate) * ms / 1000) * size_t(pcm.frameBytes());
    }

    static void contextChanged(pa_context *, void *userdata)
    {
        auto *d = static_cast<Impl *>(userdata);
        // Wakes the pa_threaded_mainloop_wait in connect(), which reads the state again itself.
        d->pa.pa_threaded_mainloop_signal(d->mainloop, 0);
    }

    static void streamChanged(pa_stream *stream, void *userdata)
    {
        auto *d = static_cast<Impl *>(userdata);
        const pa_stream_state_t state = d->pa.pa_stream_get_state(stream);
        // `ended` runs at most once, because exchange empties it before the call. It runs only
        // after play() set `ready`: a stream that fails while connecting is reported by start()
        // returning null instead.
        if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && d->ready && d->ended)
            std::exchange(d->ended, nullptr)();
        // Wakes play()'s wait loop so it sees the new state.
        d->pa.pa_threaded_mainloop_signal(d->mainloop, 0);
    }

    // The server asks for `bytes`: the sound from where the last request ended, round and round.
    static void fill(pa_stream *stream, size_t bytes, void *userdata)
    {
        auto *d = static_cast<Impl *>(userdata);
        const auto size = size_t(d->pcm.bytes.size());
        while (bytes > 0) {
            // Each piece stops at the end of the sound, and the offset wraps to 0. For example,
            // with size 1000, offset 900 and 250 bytes asked, it writes 100 bytes (offset 0), then
            // 150 (offset 150).
            const size_t piece = std::min(bytes, size - d->offset);
            // On a failed write the rest of the request stays unwritten, and the offset stays
            // where the last good piece left it.
            if (d->pa.pa_stream_write(stream, d->pcm.bytes.constData() + d->offset, piece, nullptr,
                                      0, PA_SEEK_RELATIVE) < 0)
                return;
            d->offset = (d->offset + piece) % size;
            bytes -= piece;
        }
    }

    // With the main loop locked: connects and waits until the server answers either way.
    bool connect()
    {
        context = pa.pa_context_new(pa.pa_threaded_mainloop_get_api(mainloop), "Tolvane");
        if (!context)
            return false;
        pa.pa_context_set_state_callback(context, contextChanged, this);
        // PA_CONTEXT_NOAUTOSPAWN starts no server when none runs, so the connection fails and
        // start() returns null.
        if (pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        // The wait can wake for other signals, so the state is read again on every pass.
        for (;;) {
            const pa_context_state_t state = pa.pa_context_get_state(context);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            pa.pa_threaded_mainloop_wait(mainloop);
        }
    }

    bool play()
    {
        // S16NE matches Pcm's 16-bit samples in the machine's order. start() has already limited
        // the channels to one or two.
        const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(pcm.rate), uint8_t(pcm.channels)};
        stream = pa.pa_stream_new(context, "Alarm", &spec, nullptr);
        if (!stream)
            return false;
        pa.pa_stream_set_state_callback(stream, streamChanged, this);
        pa.pa_stream_set_write_callback(stream, fill, this);
        // The server asks again only when kRequestMs of the buffer have been played.
        pa_buffer_attr attributes{};
        // uint32_t(-1) leaves this length to the server; only the target length and the request
        // size are set.
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(bytesFor(kBufferedMs));
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(bytesFor(kRequestMs));
        attributes.fragsize = uint32_t(-1);
        if (pa.pa_stream_connect_playback(stream, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr,
                                          nullptr) < 0)
            return false;
        for (;;) {
            const pa_stream_state_t state = pa.pa_stream_get_state(stream);
            if (state == PA_STREAM_READY) {
                // Set with the loop locked, before the callbacks can see it: only from here on
                // does a failed or terminated stream call `ended`.
                ready = true;
                return true;
            }
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            pa.pa_threaded_mainloop_wait(mainloop);
        }
    }

    // Takes the lock because libpulse's thread may be inside fill(). Callbacks are cleared before
    // the disconnect so its state change reaches neither fill() nor `ended`. The loop is stopped
    // only after the unlock. A null mainloop means start() failed before it made one.
    ~Impl()
    {
        if (!mainloop)
            return;
        pa.pa_threaded_mainloop_lock(mainloop);
        if (stream) {
            pa.pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa.pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa.pa_stream_disconnect(stream);
            pa.pa_stream_unref(stream);
        }
        if (context) {
            pa.pa_context_set_state_callback(context, nullptr, nullptr);
            pa.pa_context_disconnect(context);
            pa.pa_context_unref(context);
        }
        pa.pa_threaded_mainloop_unlock(mainloop);
        pa.pa_threaded_mainloop_stop(mainloop);
        pa.pa_threaded_mainloop_free(mainloop);
    }
};

std::unique_ptr<PulseLoop> PulseLoop::start(Pcm pcm, qint64 fromMs, std::function<void()> ended)
{
    const int frame = pcm.frameBytes();
    // Fewer bytes than one frame would leave the sound empty after trimming, and the modulo below
    // and in fill() would divide by zero.
    if (pcm.rate <= 0 || pcm.channels <= 0 || pcm.channels > 2 || pcm.bytes.size() < frame)
        return nullptr;
    const PulseLibrary *pa = PulseLibrary::load();
    if (!pa)
        return nullptr;
    std::unique_ptr<PulseLoop> loop(new PulseLoop);
    loop->d = std::make_unique<Impl>(*pa);
    Impl &d = *loop->d;
    d.pcm = std::move(pcm);
    // Drops a partial last frame so the loop wraps on a frame boundary.
    d.pcm.bytes.truncate(d.pcm.bytes.size() - d.pcm.bytes.size() % frame);
    // Negative fromMs starts at 0. The division comes before the multiplication by frame, so the
    // offset stays frame-aligned. For example, 11025 Hz mono at 4500 ms gives 49612 frames, which
    // is 99224 bytes, taken modulo the sound's size.
    d.offset =
        (qint64(d.pcm.rate) * std::max<qint64>(fromMs, 0) / 1000 * frame) % d.pcm.bytes.size();
    d.ended = std::move(ended);
    d.mainloop = pa->pa_threaded_mainloop_new();
    // Returning null destroys `loop`, and ~Impl skips cleanup while mainloop is null.
    if (!d.mainloop)
        return nullptr;
    pa->pa_threaded_mainloop_set_name(d.mainloop, "PulseLoop");
    // On failure ~Impl still locks, stops and frees this loop.
    if (pa->pa_threaded_mainloop_start(d.mainloop) < 0)
        return nullptr;
    // The callbacks run on the loop's thread, so connect() and play() run under its lock.
    // pa_threaded_mainloop_wait releases the lock while they wait.
    pa->pa_threaded_mainloop_lock(d.mainloop);
    const bool playing = d.connect() && d.play();
    pa->pa_threaded_mainloop_unlock(d.mainloop);
    // On failure `loop` is destroyed here, and ~Impl tears down whatever context or stream exists.
    return playing ? std::move(loop) : nullptr;
}

// Defined here, where Impl is complete, as destroying the unique_ptr<Impl> requires.
PulseLoop::~PulseLoop() = default;
