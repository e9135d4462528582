#include "core/SoundChannel.h"

#include "core/AudioDevice.h"
#include "core/PulseLoop.h"
#include "core/SoundLibrary.h"
#include "core/TimeSource.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

qint64 nowMs()
{
    return SteadyClock::current().nowMs();
}

// SDL_mixer has one music stream per process; the channel that started it last owns it.
SoundChannel *s_musicOwner = nullptr;

// Written from the mixer's audio thread when a piece of music comes to its natural end.
std::atomic<qint64> s_musicEndedAt{-1};

void onMusicFinished()
{
    s_musicEndedAt.store(nowMs());
}

bool ensureAudio()
{
    if (!AudioDevice::open())
        return false;
    SoundLibrary::api().Mix_HookMusicFinished(onMusicFinished);
    return true;
}

// The sound format that a file's first bytes name, or MUS_NONE. SDL_mixer goes by the file
// name's extension, and some decoders then search the whole file for their format's marker: a
// large file that is not what its name says would hold the program for as long as that takes.
Mix_MusicType formatOf(const QByteArray &head)
{
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return MUS_WAV;
    if (head.startsWith("OggS"))
        return MUS_OGG;
    if (head.startsWith("fLaC"))
        return MUS_FLAC;
    // An ID3 tag, or an MPEG audio frame's sync bits.
    if (head.startsWith("ID3") ||
        (head.size() >= 2 && uchar(head[0]) == 0xff && (uchar(head[1]) & 0xe0) == 0xe0))
        return MUS_MP3;
    return MUS_NONE;
}

// A repeating sound goes to a PulseLoop when nobody can see the screen, decoded whole in the
// loop's format (60 s take 1.3 MB). Only a wave file of a minute at most: the decoding goes
// through the output's format first, and a compressed file's length cannot bound what it
// decodes to.
constexpr qint64 kLongestLoopMs = 60000;
constexpr qint64 kLargestLoopFile = 12 << 20;
constexpr int kLoopRate = 11025;

} // namespace

// The file stays open while the channel holds it; its decoder exists only while the audio output
// is open (the output closes when idle, and the decoder is made again at the next play). Made
// from the open file, a decoder still finds a file that was deleted or replaced in the meantime.
struct SoundChannel::Impl final : AudioDevice::User
{
    QFile file; // open while the channel holds a sound
    Mix_MusicType format = MUS_NONE;
    Mix_Music *music = nullptr;
    qint64 durationMs = -1; // -1 when the decoder cannot tell
    bool unchecked = false; // taken by openUnchecked(), not yet decoded
    bool playing = false;   // started and neither stopped nor known to have ended
    bool repeating = false;
    qint64 suspendedAt = -1; // where it played when the output closed to open again
    qint64 startedAt = 0;
    qint64 frozenPos = 0; // the position once playback has stopped or ended
    SoundChannel *owner = nullptr;
    // While nobody can see the screen, a repeating sound plays here rather than on the mixer
    // (loopOutside()); the mixer's output then closes.
    QObject loopContext;    // drops news of a loop's end that comes after the channel went
    quint64 loopNumber = 0; // tells the present loop's end from an earlier one's
    std::unique_ptr<PulseLoop> loop;

    qint64 runningPosition() const
    {
        qint64 pos = std::max<qint64>(nowMs() - startedAt, 0);
        if (durationMs > 0 && repeating)
            return pos % durationMs;
        if (durationMs >= 0)
            pos = std::min(pos, durationMs);
        return pos;
    }

    // Starts the sound `fromMs` into it, repeating or not; false when the mixer refuses. A
    // format that cannot seek starts from the beginning. Under the long buffers a repeating
    // sound goes to a PulseLoop where it can.
    bool start(qint64 fromMs)
    {
        if (repeating && AudioDevice::buffering() == AudioDevice::Buffering::Frugal &&
            loopOutside(fromMs))
            return true;
        if (!decode())
            return false;
        const SoundLibrary &sdl = SoundLibrary::api();
        const int loops = repeating ? -1 : 0;
        s_musicEndedAt.store(-1);
        if (fromMs <= 0 || sdl.Mix_FadeInMusicPos(music, loops, 0, double(fromMs) / 1000.0) != 0) {
            fromMs = 0;
            if (sdl.Mix_PlayMusic(music, loops) != 0)
                return false;
        }
        markStarted(fromMs);
        loop.reset(); // after the mixer took over, so that nothing is missed between the two
        return true;
    }

    // SDL's PulseAudio stream wakes the program at each of the server's requests, which come
    // many times a minute whatever the buffer's length; the loop asks for seconds at a time. It
    // plays to the server SDL plays to. False, leaving everything as it was, for a sound it does
    // not take, another driver, or no server.
    bool loopOutside(qint64 fromMs)
    {
        if (format != MUS_WAV || durationMs <= 0 || durationMs > kLongestLoopMs ||
            file.size() > kLargestLoopFile || !decode())
            return false;
        const char *driver = SoundLibrary::api().SDL_GetCurrentAudioDriver();
        if (!driver || qstrcmp(driver, "pulseaudio") != 0)
            return false;
        PulseLoop::Pcm pcm = decodeForLoop();
        if (pcm.bytes.isEmpty())
            return false;
        const quint64 number = ++loopNumber;
        auto ended = [this, number] {
            QMetaObject::invokeMethod(
                &loopContext, [this, number] { loopEnded(number); }, Qt::QueuedConnection);
        };
        std::unique_ptr<PulseLoop> next = PulseLoop::start(std::move(pcm), fromMs, ended);
        if (!next)
            return false;
        freeMusic(); // the mixer's output, idle now, closes after the delay
        AudioDevice::restartIdleDelay();
        loop = std::move(next);
        markStarted(fromMs);
        return true;
    }

    // The channel plays, `fromMs` into its sound, on the mixer or in its loop.
    void markStarted(qint64 fromMs)
    {
        s_musicOwner = owner;
        playing = true;
        startedAt = nowMs() - fromMs;
        frozenPos = 0;
    }

    // Ends the loop and, with it, the channel's hold on the one sound that plays.
    void endLoop()
    {
        loop.reset();
        if (s_musicOwner == owner)
            s_musicOwner = nullptr;
    }

    // The whole sound in the loop's format (mono, kLoopRate); empty when that fails.
    PulseLoop::Pcm decodeForLoop()
    {
        const SoundLibrary &sdl = SoundLibrary::api();
        int rate = 0;
        int channels = 0;
        Uint16 outputFormat = 0;
        SDL_AudioCVT convert;
        if (!sdl.Mix_QuerySpec(&rate, &outputFormat, &channels) ||
            sdl.SDL_BuildAudioCVT(&convert, outputFormat, Uint8(channels), rate, AUDIO_S16SYS, 1,
                                  kLoopRate) < 0)
            return {};
        SDL_RWops *source = openSource();
        Mix_Chunk *chunk = source ? sdl.Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk)
            return {};
        // The conversion works in place in a buffer of len_mult times the input.
        QByteArray bytes(qsizetype(chunk->alen) * convert.len_mult, Qt::Uninitialized);
        std::memcpy(bytes.data(), chunk->abuf, chunk->alen);
        convert.buf = reinterpret_cast<Uint8 *>(bytes.data());
        convert.len = int(chunk->alen);
        sdl.Mix_FreeChunk(chunk);
        if (convert.needed && sdl.SDL_ConvertAudio(&convert) < 0)
            return {};
        bytes.truncate(convert.needed ? convert.len_cvt : convert.len);
        bytes.squeeze();
        PulseLoop::Pcm pcm;
        pcm.bytes = std::move(bytes);
        pcm.rate = kLoopRate;
        pcm.channels = 1;
        return pcm;
    }

    // The server ended the loop's stream (it quit, say): the sound goes on where it can.
    void loopEnded(quint64 number)
    {
        if (!loop || number != loopNumber)
            return;
        loop.reset();
        if (!start(runningPosition())) {
            frozenPos = runningPosition();
            playing = false;
        }
    }

    // A stream of the open file for the sound stack, on a descriptor of its own that shares the
    // file (closed with the stream): it still finds a file deleted or replaced since.
    SDL_RWops *openSource()
    {
        const int fd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
        FILE *stream = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
        if (!stream) {
            if (fd >= 0)
                ::close(fd);
            return nullptr;
        }
        std::rewind(stream);
        SDL_RWops *source = SoundLibrary::api().SDL_RWFromFP(stream, SDL_TRUE);
        if (!source)
            std::fclose(stream);
        return source;
    }

    // Makes the decoder for the open file, opening the output for it.
    bool decode()
    {
        if (music)
            return true;
        if (!ensureAudio())
            return false;
        SDL_RWops *source = openSource();
        if (!source)
            return false;
        music = SoundLibrary::api().Mix_LoadMUSType_RW(source, format, SDL_TRUE);
        if (!music)
            return false;
        AudioDevice::attach(this);
        return true;
    }

    void close()
    {
        // The idle delay may have stopped looking at a sound that repeats.
        if (playing && repeating)
            AudioDevice::restartIdleDelay();
        if (loop)
            endLoop();
        freeMusic();
        file.close();
        format = MUS_NONE;
        durationMs = -1;
        unchecked = false;
        playing = false;
        suspendedAt = -1;
        frozenPos = 0;
    }

    void freeMusic()
    {
        if (!music)
            return;
        if (s_musicOwner == owner) {
            SoundLibrary::api().Mix_HaltMusic();
            s_musicOwner = nullptr;
        }
        SoundLibrary::api().Mix_FreeMusic(music);
        music = nullptr;
        AudioDevice::detach(this);
    }

    // The output closes only when nothing plays: a sound still marked playing has ended, and
    // its final position is taken before its decoder goes.
    void releaseAudio() override
    {
        if (playing)
            owner->position();
        freeMusic();
    }

    // A sound that plays stops where it is, to go on from there on the new output; one that
    // repeats goes on in a PulseLoop instead where it can.
    bool suspendAudio() override
    {
        suspendedAt = -1;
        if (playing && s_musicOwner == owner && SoundLibrary::api().Mix_PlayingMusic()) {
            if (repeating && loopOutside(runningPosition()))
                return false;
            suspendedAt = runningPosition();
            frozenPos = suspendedAt;
            playing = false;
        }
        releaseAudio();
        return suspendedAt >= 0;
    }

    bool playsUntilStopped() const override
    {
        return playing && repeating && s_musicOwner == owner;
    }

    void resumeAudio() override
    {
        const qint64 from = std::exchange(suspendedAt, -1);
        if (from < 0 || !decode())
            return;
        if (start(from))
            AudioDevice::restartIdleDelay();
    }
};

SoundChannel::SoundChannel() : d(std::make_unique<Impl>())
{
    d->owner = this;
}

SoundChannel::~SoundChannel()
{
    close();
}

void SoundChannel::close()
{
    d->close();
}

bool SoundChannel::take(const QString &file)
{
    close();
    // Checked first so that a missing file does not even start the audio system.
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    d->file.setFileName(info.absoluteFilePath());
    if (!d->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    d->format = formatOf(d->file.read(12));
    if (d->format == MUS_NONE) {
        close();
        return false;
    }
    return true;
}

bool SoundChannel::open(const QString &file)
{
    if (!take(file))
        return false;
    d->unchecked = true;
    settle();
    return isOpen();
}

void SoundChannel::openUnchecked(const QString &file)
{
    if (take(file))
        d->unchecked = true;
}

void SoundChannel::settle() const
{
    if (!d->unchecked)
        return;
    d->unchecked = false;
    if (!d->decode()) {
        d->close();
        return;
    }
    const double seconds = SoundLibrary::api().Mix_MusicDuration(d->music);
    d->durationMs = seconds >= 0 ? qint64(seconds * 1000.0 + 0.5) : -1;
}

bool SoundChannel::isOpen() const
{
    settle();
    return d->file.isOpen();
}

void SoundChannel::play()
{
    if (!isOpen())
        return;
    if (s_musicOwner && s_musicOwner != this)
        s_musicOwner->stop();
    // Playing halts whatever plays and starts this music from its beginning. The file can have
    // gone since it was opened; the channel then stays silent at position 0.
    if (!d->decode() || !d->start(0)) {
        d->playing = false;
        d->frozenPos = 0;
        return;
    }
    AudioDevice::restartIdleDelay();
}

void SoundChannel::setRepeating(bool repeating)
{
    if (repeating == d->repeating)
        return;
    const bool wasPlaying = isPlaying();
    const qint64 at = wasPlaying ? d->runningPosition() : 0;
    d->repeating = repeating;
    if (!wasPlaying)
        return;
    // The mixer takes the repetitions with the start: the sound starts again where it is.
    if (!d->start(at)) {
        d->playing = false;
        d->frozenPos = at;
    }
    AudioDevice::restartIdleDelay();
}

bool SoundChannel::isRepeating() const
{
    return d->repeating;
}

void SoundChannel::stop()
{
    if (d->loop) {
        d->frozenPos = d->runningPosition();
        d->playing = false;
        d->endLoop();
        return;
    }
    // A sound that was never decoded has not played: there is nothing to stop.
    if (!d->music || s_musicOwner != this)
        return;
    d->frozenPos = position();
    d->playing = false;
    SoundLibrary::api().Mix_HaltMusic();
    s_musicOwner = nullptr;
    AudioDevice::restartIdleDelay();
}

bool SoundChannel::isPlaying() const
{
    if (d->loop)
        return true;
    return d->music && d->playing && s_musicOwner == this && SoundLibrary::api().Mix_PlayingMusic();
}

qint64 SoundChannel::position() const
{
    if (!isOpen())
        return 0;
    if (!d->playing)
        return d->frozenPos;
    if (d->loop || SoundLibrary::api().Mix_PlayingMusic())
        return d->runningPosition();

    // The music has come to its end. Its length is the final position when the decoder knows
    // it; otherwise the time at which the mixer reported the end.
    const qint64 endedAt = s_musicEndedAt.load();
    qint64 pos = d->durationMs >= 0 ? d->durationMs
                 : endedAt >= 0     ? endedAt - d->startedAt
                                    : nowMs() - d->startedAt;
    d->frozenPos = std::max<qint64>(pos, 0);
    // From here on the channel answers the frozen position until play() starts it again.
    d->playing = false;
    return d->frozenPos;
}
