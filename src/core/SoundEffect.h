#pragma once

#include "core/AudioDevice.h"

#include <QByteArray>

struct Mix_Chunk;

// A short sound (the bytes of a WAV file) played on a mixer channel of its own, beside the sound
// channel: a looping alarm sound goes on undisturbed while an effect plays. Decoded on the first
// play (and again after the audio output was closed for being idle); bytes that do not decode
// make an effect that stays silent.
class SoundEffect final : AudioDevice::User
{
public:
    explicit SoundEffect(QByteArray wav);
    ~SoundEffect();
    SoundEffect(const SoundEffect &) = delete;
    SoundEffect &operator=(const SoundEffect &) = delete;

    // Starts the effect from its beginning and returns at once; false when it cannot play.
    bool play();
    bool isPlaying() const;

private:
    void releaseAudio() override;

    QByteArray m_wav;
    Mix_Chunk *m_chunk = nullptr;
    bool m_undecodable = false;
    int m_channel = -1;
};
