#include "core/AudioDevice.h"

#include "core/SoundLibrary.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

enum class State
{
    Closed,
    Open,
    Unavailable
};
State s_state = State::Closed;
std::vector<AudioDevice::User *> s_users;

bool tryOpenAudio(const SoundLibrary &sdl)
{
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl.Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool openOutput(const SoundLibrary &sdl)
{
    // The program handles SIGINT and SIGTERM itself; SDL must not replace those handlers.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (tryOpenAudio(sdl))
        return true;
    // The dummy driver consumes the audio at the real rate without a sound, so playback still
    // ends when it should.
    sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return tryOpenAudio(sdl);
}

// Ends SDL altogether (its audio thread, the sound server's connection) and lets the library go.
void unloadSoundStack(const SoundLibrary &sdl)
{
    sdl.Mix_Quit();
    sdl.SDL_Quit();
    SoundLibrary::unload();
}

} // namespace

// Without an event loop there is no delay and the output stays open.
void AudioDevice::restartIdleDelay()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::CoarseTimer);
        timer->setInterval(AudioDevice::kIdleCloseMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (!AudioDevice::closeIfIdle())
                restartIdleDelay();
        });
    }
    timer->start();
}

bool AudioDevice::open()
{
    if (s_state == State::Unavailable)
        return false;
    if (s_state == State::Closed) {
        const SoundLibrary *sdl = SoundLibrary::load();
        if (!sdl || !openOutput(*sdl)) {
            if (sdl)
                unloadSoundStack(*sdl);
            s_state = State::Unavailable;
            return false;
        }
        // Decoders that cannot load are simply not available; WAV needs none.
        sdl->Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
        s_state = State::Open;
    }
    restartIdleDelay();
    return true;
}

bool AudioDevice::isOpen()
{
    return s_state == State::Open;
}

bool AudioDevice::closeIfIdle()
{
    if (s_state != State::Open)
        return true;
    const SoundLibrary &sdl = *SoundLibrary::loaded();
    if (sdl.Mix_PlayingMusic() || sdl.Mix_Playing(-1) > 0)
        return false;
    // A user may detach itself while it releases.
    for (User *user : std::vector<User *>(s_users))
        user->releaseAudio();
    sdl.Mix_CloseAudio();
    unloadSoundStack(sdl);
    s_state = State::Closed;
    return true;
}

void AudioDevice::attach(User *user)
{
    if (std::find(s_users.begin(), s_users.end(), user) == s_users.end())
        s_users.push_back(user);
}

void AudioDevice::detach(User *user)
{
    s_users.erase(std::remove(s_users.begin(), s_users.end(), user), s_users.end());
}
