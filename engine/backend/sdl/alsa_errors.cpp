#include "engine/backend/sdl/alsa_errors.hpp"

// The page sounds through the browser: no ALSA, and nothing to load at run time.
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void silenceAlsaErrors() {
    // SDL loads alsa-lib itself at run time; only a library already loaded is touched.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaError);
    dlclose(alsa);
}
#else
void silenceAlsaErrors() {}
#endif

}  // namespace engine
