#include "core/SoundEffect.h"

#include "core/AudioDevice.h"
#include "core/SoundLibrary.h"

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
    SoundLibrary::api().Mix_FreeChunk(m_chunk);
    m_chunk = nullptr;
    m_channel = -1;
    AudioDevice::detach(this);
}

bool SoundEffect::play()
{
    if (m_undecodable || m_wav.isEmpty() || !AudioDevice::open())
        return false;
    if (!m_chunk) {
        SDL_RWops *rw =
            SoundLibrary::api().SDL_RWFromConstMem(m_wav.constData(), int(m_wav.size()));
        m_chunk = rw ? SoundLibrary::api().Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!m_chunk) {
            m_undecodable = true;
            return false;
        }
        AudioDevice::attach(this);
    }
    if (isPlaying())
        SoundLibrary::api().Mix_HaltChannel(m_channel);
    // Any free channel: the music stream that carries the alarm sound is not one of them.
    m_channel = SoundLibrary::api().Mix_PlayChannelTimed(-1, m_chunk, 0, -1);
    return m_channel >= 0;
}

bool SoundEffect::isPlaying() const
{
    return m_chunk && m_channel >= 0 && SoundLibrary::api().Mix_Playing(m_channel) &&
           SoundLibrary::api().Mix_GetChunk(m_channel) == m_chunk;
}
