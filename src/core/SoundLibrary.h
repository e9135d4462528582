#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// The functions of SDL2_mixer and SDL2 that the program calls, listed once for the table below.
#define TOLVANE_SOUND_FUNCTIONS(F)                                                                 \
    F(SDL_InitSubSystem)                                                                           \
    F(SDL_QuitSubSystem)                                                                           \
    F(SDL_Quit)                                                                                    \
    F(SDL_SetHint)                                                                                 \
    F(SDL_SetHintWithPriority)                                                                     \
    F(SDL_GetCurrentAudioDriver)                                                                   \
    F(SDL_RWFromFP)                                                                                \
    F(SDL_RWFromConstMem)                                                                          \
    F(SDL_BuildAudioCVT)                                                                           \
    F(SDL_ConvertAudio)                                                                            \
    F(Mix_Init)                                                                                    \
    F(Mix_Quit)                                                                                    \
    F(Mix_OpenAudio)                                                                               \
    F(Mix_CloseAudio)                                                                              \
    F(Mix_HookMusicFinished)                                                                       \
    F(Mix_LoadMUSType_RW)                                                                          \
    F(Mix_FreeMusic)                                                                               \
    F(Mix_MusicDuration)                                                                           \
    F(Mix_PlayMusic)                                                                               \
    F(Mix_FadeInMusicPos)                                                                          \
    F(Mix_QuerySpec)                                                                               \
    F(Mix_HaltMusic)                                                                               \
    F(Mix_PlayingMusic)                                                                            \
    F(Mix_LoadWAV_RW)                                                                              \
    F(Mix_FreeChunk)                                                                               \
    F(Mix_PlayChannelTimed)                                                                        \
    F(Mix_HaltChannel)                                                                             \
    F(Mix_Playing)                                                                                 \
    F(Mix_GetChunk)

// The sound stack, loaded at run time: SDL2_mixer brings SDL2, its decoders and the sound
// servers' client libraries, several megabytes of resident memory that the program needs only
// while a sound is checked or plays. The audio output (AudioDevice) loads it when it opens and
// unloads it when it closes; between the two, the table's functions may be called.
struct SoundLibrary
{
#define TOLVANE_SOUND_MEMBER(name) decltype(&::name) name = nullptr;
    TOLVANE_SOUND_FUNCTIONS(TOLVANE_SOUND_MEMBER)
#undef TOLVANE_SOUND_MEMBER

    // Loads the library unless it is loaded; null when it cannot be loaded.
    static const SoundLibrary *load();
    // The loaded library, or null.
    static const SoundLibrary *loaded();
    // The loaded library, for code that runs only while the audio output is open.
    static const SoundLibrary &api()
    {
        return *loaded();
    }
    // Lets the library go; everything made with it must have been freed.
    static void unload();
};
