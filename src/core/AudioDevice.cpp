#include "core/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

bool tryOpenAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

bool AudioDevice::open()
{
    static int state = 0; // 0 not tried, 1 ready, -1 unavailable
    if (state != 0)
        return state > 0;

    // The program handles SIGINT and SIGTERM itself; SDL must not replace those handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool ok = tryOpenAudio();
    if (!ok) {
        // The dummy driver consumes the audio at the real rate without a sound, so playback
        // still ends when it should.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = tryOpenAudio();
    }
    // Decoders that cannot load are simply not available; WAV needs none.
    if (ok)
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
    state = ok ? 1 : -1;
    return ok;
}
