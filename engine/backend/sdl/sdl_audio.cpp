#include "engine/backend/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/backend/sdl/alsa_errors.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("Sound is off: ") + SDL_GetError());
        return nullptr;
    }
    silenceAlsaErrors();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log.warning(std::string("Sound is off: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::channelOf(Voice voice) const {
    if (voice.index < 0 || voice.index >= kChannels || serials_[std::size_t(voice.index)] != voice.serial) return -1;
    return voice.index;
}

Voice SdlAudio::play(const PlayRequest& request) {
    Mix_Chunk* chunk = request.clip.chunk();
    if (!chunk) return {};
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};
    Mix_Volume(channel, mixerVolume(request.volume));
    serials_[std::size_t(channel)] = ++nextSerial_;
    return {channel, nextSerial_};
}

void SdlAudio::setVolume(Voice voice, float volume) {
    if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, mixerVolume(volume));
}

void SdlAudio::pause(Voice voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudio::resume(Voice voice) {
    if (const int c = channelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudio::stop(Voice voice) {
    if (const int c = channelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        serials_[std::size_t(c)] = 0;
    }
}

bool SdlAudio::isPlaying(Voice voice) const {
    const int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

bool SdlAudio::isPaused(Voice voice) const {
    const int c = channelOf(voice);
    return c >= 0 && Mix_Playing(c) && Mix_Paused(c);
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace engine
