#pragma once
// SDL2_mixer, loaded by the first sound device that opens rather than with the program: the mixer
// brings its decoders' libraries (fluidsynth, glib, FLAC, Opus...), whose dynamic linking took 4 ms
// of every start, and nothing is heard before the device is open anyway. The page has the mixer
// linked in and only points at it. One per process, as a loaded library is; loading is thread-safe
// and the library stays loaded until the process ends (its chunks may outlive every device).

#include <SDL_mixer.h>

#include <string>

namespace engine {

// The mixer's functions that the engine calls, each under the name it has without its Mix_.
#define REEF_MIXER_FUNCTIONS(F)                                                                        \
    F(Init) F(Quit) F(OpenAudio) F(CloseAudio) F(AllocateChannels) F(PlayChannel) F(PlayMusic)         \
    F(HaltChannel) F(HaltMusic) F(Pause) F(PauseMusic) F(Resume) F(ResumeMusic) F(Paused)              \
    F(PausedMusic) F(Playing) F(PlayingMusic) F(Volume) F(VolumeMusic) F(MasterVolume) F(LoadWAV_RW)   \
    F(LoadMUS_RW) F(FreeChunk) F(FreeMusic)

struct MixerLibrary {
#define REEF_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    REEF_MIXER_FUNCTIONS(REEF_MIXER_MEMBER)
#undef REEF_MIXER_MEMBER
};

// The mixer, loaded on the first call; null when it cannot be, with why in `error`.
const MixerLibrary* loadMixerLibrary(std::string& error);

}  // namespace engine
