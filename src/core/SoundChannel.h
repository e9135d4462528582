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
    // Opens `file` (closing what was open). Returns false, quietly, when it cannot be read.
    bool open(const QString &file);
    bool isOpen() const;
    // Starts playback from the beginning and returns at once.
    void play();
    // Stops playback; the file stays open.
    void stop();
    // Started and neither stopped nor come to its end.
    bool isPlaying() const;
    // Milliseconds into the sound: advances while playing, stays put once ended or stopped.
    qint64 position() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
