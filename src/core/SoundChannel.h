#pragma once

#include <QString>

#include <memory>

// The program's one sound channel: holds one sound file at a time and plays it without
// waiting. Every failure is silent: with no file open, play(), stop() and position() do
// nothing (position() answers 0). Without an audio device the channel still "plays" silently,
// with a position that advances in real time, so the alert's sound loop behaves the same. The
// position is read from SteadyClock::current(); whether the sound still plays, from the mixer.
class SoundChannel
{
public:
    SoundChannel();
    ~SoundChannel();
    SoundChannel(const SoundChannel &) = delete;
    SoundChannel &operator=(const SoundChannel &) = delete;

    // Frees the file held; harmless when nothing is open.
    void close();
    // Opens `file` (closing what was open). Returns false, quietly, when it cannot be read or
    // does not decode.
    bool open(const QString &file);
    // Opens `file` as open() does, but leaves the check that it decodes, which loads the sound
    // stack, to the channel's first use: a file that does not decode is refused then, and the
    // channel answers as after a failed open(). A file that cannot be read is refused at once.
    void openUnchecked(const QString &file);
    bool isOpen() const;
    // Starts playback from the beginning and returns at once.
    void play();
    // Stops playback; the file stays open.
    void stop();
    // Started and neither stopped nor come to its end.
    bool isPlaying() const;
    // Milliseconds into the sound: advances while playing, stays put once ended or stopped.
    // While repeating, the place in the present repetition.
    qint64 position() const;
    // Repeating, the mixer starts the sound again itself each time it ends, without a pause and
    // without waking the program; a sound that plays goes on from where it is, in the new way.
    // Off (at first), it plays once and ends.
    void setRepeating(bool repeating);
    bool isRepeating() const;

private:
    // Takes the file and finds its format; false when it cannot be read or names no format.
    bool take(const QString &file);
    // Runs the decode check that openUnchecked() left, closing the channel when it fails.
    void settle() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};
