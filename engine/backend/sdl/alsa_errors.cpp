#include "engine/backend/sdl/alsa_errors.hpp"

#include <dlfcn.h>

namespace engine {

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

}  // namespace engine
