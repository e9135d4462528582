/*
 * Loads the mixer library once with dlopen, resolves every function named in the table into a
 * local copy, and publishes that copy only when all of them resolve, so loaded() and api() never
 * see a half-filled table. unload() closes the handle and empties the table; a later load() opens
 * the library afresh.
 */
#include "core/SoundLibrary.h"

#include <dlfcn.h>

namespace {

void *s_handle = nullptr;
SoundLibrary s_library;

} // namespace

const SoundLibrary *SoundLibrary::load()
{
    if (s_handle)
        return &s_library;
    // SDL2 comes along as the mixer's dependency; its functions are found through the handle.
    void *handle = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    // Filled in a local first, so a failed lookup leaves s_library and s_handle as they were.
    SoundLibrary library;
    bool complete = true;
#define TOLVANE_SOUND_RESOLVE(name)                                                                \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, #name));               \
    complete = complete && library.name;
    TOLVANE_SOUND_FUNCTIONS(TOLVANE_SOUND_RESOLVE)
#undef TOLVANE_SOUND_RESOLVE
    if (!complete) {
        ::dlclose(handle);
        return nullptr;
    }
    s_handle = handle;
    s_library = library;
    return &s_library;
}

const SoundLibrary *SoundLibrary::loaded()
{
    return s_handle ? &s_library : nullptr;
}

void SoundLibrary::unload()
{
    if (!s_handle)
        return;
    ::dlclose(s_handle);
    s_handle = nullptr;
    // Clears every pointer, so nothing resolved from the closed handle stays in the table.
    s_library = SoundLibrary();
}
