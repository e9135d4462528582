#include "core/SoundChannel.h"

#include "core/AudioDevice.h"
#include "core/SoundLibrary.h"
#include "core/TimeSource.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdio>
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

    qint64 runningPosition() const
    {
        qint64 pos = std::max<qint64>(nowMs() - startedAt, 0);
        if (durationMs > 0 && repeating)
            return pos % durationMs;
        if (durationMs >= 0)
            pos = std::min(pos, durationMs);
        return pos;
    }

    // Starts the decoded sound `fromMs` into it, repeating or not; false when the mixer refuses.
    // A format that cannot seek starts from the beginning.
    bool start(qint64 fromMs)
    {
        const SoundLibrary &sdl = SoundLibrary::api();
        const int loops = repeating ? -1 : 0;
        s_musicEndedAt.store(-1);
        if (fromMs <= 0 || sdl.Mix_FadeInMusicPos(music, loops, 0, double(fromMs) / 1000.0) != 0) {
            fromMs = 0;
            if (sdl.Mix_PlayMusic(music, loops) != 0)
                return false;
        }
        s_musicOwner = owner;
        playing = true;
        startedAt = nowMs() - fromMs;
        frozenPos = 0;
        return true;
    }

    // Makes the decoder for the open file, opening the output for it.
    bool decode()
    {
        if (music)
            return true;
        if (!ensureAudio())
            return false;
        // A descriptor of its own (closed with the decoder) that shares the open file.
        const int fd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
        FILE *stream = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
        if (!stream) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        std::rewind(stream);
        SDL_RWops *source = SoundLibrary::api().SDL_RWFromFP(stream, SDL_TRUE);
        if (!source) {
            std::fclose(stream);
            return false;
        }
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

    // A sound that plays stops where it is, to go on from there on the new output.
    void suspendAudio() override
    {
        suspendedAt = -1;
        if (playing && s_musicOwner == owner && SoundLibrary::api().Mix_PlayingMusic()) {
            suspendedAt = runningPosition();
            frozenPos = suspendedAt;
            playing = false;
        }
        releaseAudio();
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
    return d->music && d->playing && s_musicOwner == this && SoundLibrary::api().Mix_PlayingMusic();
}

qint64 SoundChannel::position() const
{
    if (!isOpen())
        return 0;
    if (!d->playing)
        return d->frozenPos;
    if (SoundLibrary::api().Mix_PlayingMusic())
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
