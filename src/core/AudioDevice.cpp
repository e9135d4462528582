#include "core/AudioDevice.h"

#include "core/SoundLibrary.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

enum class State
{
    Closed,
    Open,
    Unavailable
};
State s_state = State::Closed;
// What the next opening takes, and what the open output has.
AudioDevice::Buffering s_buffering = AudioDevice::Buffering::Prompt;
AudioDevice::Buffering s_openBuffering = AudioDevice::Buffering::Prompt;
std::vector<AudioDevice::User *> s_users;

// Closes an output of the long buffers. SDL's audio thread ends only after sleeping out its
// buffer and then two more "to drain": some 9 s, which pass here rather than holding the program.
// Joined before the next opening, and at the program's end.
struct Closer
{
    std::thread thread;
    void finish()
    {
        if (thread.joinable())
            thread.join();
    }
    ~Closer() { finish(); }
};
Closer s_closer;

bool openMixer(const SoundLibrary &sdl)
{
    const bool frugal = s_buffering == AudioDevice::Buffering::Frugal;
    if (sdl.Mix_OpenAudio(frugal ? 11025 : 44100, MIX_DEFAULT_FORMAT, 2, frugal ? 32768 : 2048) !=
        0)
        return false;
    s_openBuffering = s_buffering;
    return true;
}

bool tryOpenAudio(const SoundLibrary &sdl)
{
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (!openMixer(sdl)) {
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
        timer->setObjectName(QStringLiteral("AudioIdleDelay"));
        timer->setSingleShot(true);
        timer->setTimerType(Qt::CoarseTimer);
        timer->setInterval(AudioDevice::kIdleCloseMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            // A sound that only ends when stopped would have the delay wake the program every
            // few seconds for nothing.
            if (!AudioDevice::closeIfIdle() &&
                std::none_of(s_users.begin(), s_users.end(),
                             [](const User *user) { return user->playsUntilStopped(); }))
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
        s_closer.finish();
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
    s_state = State::Closed;
    // Nothing calls the sound stack while it is closed: every user released it, and the next
    // opening waits for the closer.
    if (s_openBuffering == Buffering::Frugal) {
        s_closer.thread = std::thread([&sdl] {
            sdl.Mix_CloseAudio();
            unloadSoundStack(sdl);
        });
        return true;
    }
    sdl.Mix_CloseAudio();
    unloadSoundStack(sdl);
    return true;
}

void AudioDevice::setBuffering(Buffering buffering)
{
    s_buffering = buffering;
    // Back to the short buffers only once the output closes: closing one of the long buffers
    // takes seconds (see Closer), too long to wait for in the program, and a sound broken off
    // for as long when the person comes back. Until then a stop is heard late.
    if (s_state != State::Open || buffering == s_openBuffering || buffering == Buffering::Prompt)
        return;
    const SoundLibrary &sdl = *SoundLibrary::loaded();
    const std::vector<User *> users(s_users);
    bool goesOn = false;
    for (User *user : users)
        goesOn = user->suspendAudio() || goesOn;
    if (!goesOn) {
        // Nothing is left on this output of the short buffers, which closes at once.
        closeIfIdle();
        return;
    }
    sdl.Mix_CloseAudio();
    // The same driver takes the other format; should it refuse, the output closes, and the
    // next use opens it afresh (falling back to the silent driver).
    if (!openMixer(sdl)) {
        unloadSoundStack(sdl);
        s_state = State::Closed;
        return;
    }
    for (User *user : users)
        user->resumeAudio();
}

AudioDevice::Buffering AudioDevice::buffering()
{
    return s_buffering;
}

int AudioDevice::outputRate()
{
    int rate = 0;
    if (s_state != State::Open || !SoundLibrary::loaded()->Mix_QuerySpec(&rate, nullptr, nullptr))
        return 0;
    return rate;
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
