/*
 * Fills one table of SDL2_mixer function pointers per process and hands out its address, or null
 * with the reason. Under Emscripten the pointers come from functions linked in; elsewhere each is
 * looked up by name, and one missing symbol rejects the whole table.
 */
#include "engine/audio/mixer_library.hpp"

#include <SDL_loadso.h>

namespace engine {

namespace {

struct Loaded {
    MixerLibrary functions;
    std::string error;  // empty once loaded
};

#ifdef __EMSCRIPTEN__
Loaded load() {
    Loaded loaded;
#define REEF_MIXER_POINT(name) loaded.functions.name = &Mix_##name;
    REEF_MIXER_FUNCTIONS(REEF_MIXER_POINT)
#undef REEF_MIXER_POINT
    return loaded;
}
#else
// The name SDL2_mixer 2 has kept for its binary interface.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

Loaded load() {
    Loaded loaded;
    void* library = SDL_LoadObject(kLibraryName);
    bool found = library != nullptr;
// After a failed lookup the && skips the rest, leaving the first failure's message for
// SDL_GetError().
#define REEF_MIXER_FIND(name) found = found && find(library, "Mix_" #name, loaded.functions.name);
    REEF_MIXER_FUNCTIONS(REEF_MIXER_FIND)
#undef REEF_MIXER_FIND
    if (!found) {
        loaded.error = SDL_GetError();
        if (loaded.error.empty()) loaded.error = std::string("cannot load ") + kLibraryName;
        if (library) SDL_UnloadObject(library);
        loaded.functions = {};
    }
    SDL_ClearError();
    return loaded;
}
#endif

}  // namespace

const MixerLibrary* loadMixerLibrary(std::string& error) {
    // A failed load is kept as well, so later calls repeat its error without trying again.
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.functions : nullptr;
}

}  // namespace engine
