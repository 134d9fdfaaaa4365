#include "engine/backend/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer_library.hpp"
#include "engine/backend/sdl/alsa_errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/portable.hpp"

namespace engine {

namespace {

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The mixer is one per process: a device opening on one audio's thread must not meet another
// audio closing it.
std::mutex& mixerOpening() {
    static std::mutex m;
    return m;
}

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if constexpr (kHasThreads) {
        opener_ = std::thread([this] { openDevice(); });
    } else {
        openDevice();
    }
}

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) opener_.join();
    if (opened_ && openError_.empty()) {
        const std::lock_guard lock(mixerOpening());
        mixer_->HaltChannel(-1);
        mixer_->HaltMusic();
        mixer_->CloseAudio();
        mixer_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// On the opener's thread: nothing here touches what the frames use.
void SdlAudio::openDevice() {
    const std::lock_guard lock(mixerOpening());
    std::string error;
    const MixerLibrary* mixer = loadMixerLibrary(error);
    if (!mixer) {
        openError_ = "no sound mixer: " + error;
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
    } else {
        silenceAlsaErrors();
        mixer->Init(MIX_INIT_OGG);
        if (mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            openError_ = Mix_GetError();
            mixer->Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            mixer_ = mixer;
        }
    }
    // SDL frees its per-thread storage (the error text) only for threads it made itself.
    SDL_TLSCleanup();
    opened_.store(true, std::memory_order_release);
}

void SdlAudio::update() {
    if (device_ == Device::Opening && opened_.load(std::memory_order_acquire)) takeUpDevice();
}

void SdlAudio::waitForDevice() {
    if (opener_.joinable()) opener_.join();
    update();
}

void SdlAudio::takeUpDevice() {
    if (opener_.joinable()) opener_.join();
    if (!openError_.empty()) {
        log_.warning("Sound is off: " + openError_);
        device_ = Device::Off;
        waiting_.clear();
        return;
    }
    device_ = Device::Open;
    mixer_->AllocateChannels(kChannels);
    setMuted(muted_);
    for (Waiting& w : waiting_) startWaiting(w);
}

void SdlAudio::startWaiting(Waiting& w) {
    if (!w.clip) return;
    const std::shared_ptr<const AudioClip> clip = std::move(w.clip);
    const double waited = double(SDL_GetTicks64() - w.askedAt) / 1000.0;
    if (!w.loop && clip->length() > 0 && waited >= clip->length()) return;
    w.sound = start(*clip, w.volume, w.loop, w.serial);
    if (w.paused) pause({w.sound, w.serial});
}

int SdlAudio::start(const AudioClip& clip, float volume, bool loop, std::uint32_t serial) {
    if (clip.length() > kStreamedSeconds) {
        Mix_Music* music = clip.stream(*mixer_);
        if (!music || mixer_->PlayMusic(music, loop ? -1 : 1) != 0) return -1;
        streamSerial_ = serial;
        streamVolume_ = volume;
        setStreamVolume();
        return kStream;
    }
    Mix_Chunk* chunk = clip.chunk(*mixer_);
    if (!chunk) return -1;
    const int channel = mixer_->PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    mixer_->Volume(channel, mixerVolume(volume));
    serials_[std::size_t(channel)] = serial;
    return channel;
}

// The master volume reaches the channels only.
void SdlAudio::setStreamVolume() { mixer_->VolumeMusic(muted_ ? 0 : mixerVolume(streamVolume_)); }

SdlAudio::Waiting* SdlAudio::waiting(Voice voice) {
    const int i = voice.index - kWaiting;
    if (i < 0 || i >= int(waiting_.size()) || waiting_[std::size_t(i)].serial != voice.serial) return nullptr;
    return &waiting_[std::size_t(i)];
}

const SdlAudio::Waiting* SdlAudio::waiting(Voice voice) const { return const_cast<SdlAudio*>(this)->waiting(voice); }

int SdlAudio::soundOf(Voice voice) const {
    if (device_ != Device::Open) return -1;
    int c = voice.index;
    if (const Waiting* w = waiting(voice)) c = w->sound;
    if (c == kStream) return streamSerial_ == voice.serial ? kStream : -1;
    if (c < 0 || c >= kChannels || serials_[std::size_t(c)] != voice.serial) return -1;
    return c;
}

Voice SdlAudio::play(const PlayRequest& request) {
    const std::uint32_t serial = ++nextSerial_;
    switch (device_) {
        case Device::Off: return {};
        case Device::Opening:
            waiting_.push_back({request.clip.shared_from_this(), request.volume, request.loop, false, SDL_GetTicks64(), serial});
            return {kWaiting + int(waiting_.size()) - 1, serial};
        case Device::Open: break;
    }
    const int sound = start(request.clip, request.volume, request.loop, serial);
    if (sound < 0) return {};
    return {sound, serial};
}

void SdlAudio::setVolume(Voice voice, float volume) {
    if (Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) w->volume = volume;
    const int c = soundOf(voice);
    if (c == kStream) {
        streamVolume_ = volume;
        setStreamVolume();
    } else if (c >= 0) {
        mixer_->Volume(c, mixerVolume(volume));
    }
}

void SdlAudio::pause(Voice voice) {
    if (Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) w->paused = true;
    const int c = soundOf(voice);
    if (c == kStream) mixer_->PauseMusic();
    else if (c >= 0) mixer_->Pause(c);
}

void SdlAudio::resume(Voice voice) {
    if (Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) w->paused = false;
    const int c = soundOf(voice);
    if (c == kStream) mixer_->ResumeMusic();
    else if (c >= 0) mixer_->Resume(c);
}

void SdlAudio::stop(Voice voice) {
    if (Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) w->clip = nullptr;
    const int c = soundOf(voice);
    if (c == kStream) {
        mixer_->HaltMusic();
        streamSerial_ = 0;
    } else if (c >= 0) {
        mixer_->HaltChannel(c);
        serials_[std::size_t(c)] = 0;
    }
}

bool SdlAudio::isPlaying(Voice voice) const {
    if (const Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) return w->clip && !w->paused;
    const int c = soundOf(voice);
    if (c == kStream) return mixer_->PlayingMusic() && !mixer_->PausedMusic();
    return c >= 0 && mixer_->Playing(c) && !mixer_->Paused(c);
}

bool SdlAudio::isPaused(Voice voice) const {
    if (const Waiting* w = device_ == Device::Opening ? waiting(voice) : nullptr) return w->clip && w->paused;
    const int c = soundOf(voice);
    if (c == kStream) return mixer_->PlayingMusic() && mixer_->PausedMusic();
    return c >= 0 && mixer_->Playing(c) && mixer_->Paused(c);
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    if (device_ != Device::Open) return;
    mixer_->MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    setStreamVolume();
}

}  // namespace engine
