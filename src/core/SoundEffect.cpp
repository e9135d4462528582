#include "core/SoundEffect.h"

#include "core/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

SoundEffect::SoundEffect(QByteArray wav) : m_wav(std::move(wav)) {}

SoundEffect::~SoundEffect()
{
    releaseAudio();
}

void SoundEffect::releaseAudio()
{
    if (!m_chunk)
        return;
    // Freeing a chunk halts the channels that still play it.
    Mix_FreeChunk(m_chunk);
    m_chunk = nullptr;
    m_channel = -1;
    AudioDevice::detach(this);
}

bool SoundEffect::play()
{
    if (m_undecodable || m_wav.isEmpty() || !AudioDevice::open())
        return false;
    if (!m_chunk) {
        SDL_RWops *rw = SDL_RWFromConstMem(m_wav.constData(), int(m_wav.size()));
        m_chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!m_chunk) {
            m_undecodable = true;
            return false;
        }
        AudioDevice::attach(this);
    }
    if (isPlaying())
        Mix_HaltChannel(m_channel);
    // Any free channel: the music stream that carries the alarm sound is not one of them.
    m_channel = Mix_PlayChannel(-1, m_chunk, 0);
    return m_channel >= 0;
}

bool SoundEffect::isPlaying() const
{
    return m_chunk && m_channel >= 0 && Mix_Playing(m_channel) &&
           Mix_GetChunk(m_channel) == m_chunk;
}
