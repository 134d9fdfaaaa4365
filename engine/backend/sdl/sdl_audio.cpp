/*
 * Plays the engine's voices through an SDL device, opened on a separate thread where threads
 * exist. The opener leaves its outcome in fields the main thread reads once `opened_` is set;
 * update() then either starts the voices that waited or turns sound off. From then on SDL's
 * callback reads the mixer on its own thread, so later changes hold the device lock. A voice
 * handle pairs a slot index with a serial, so a handle to a replaced sound no longer matches.
 */
#include "engine/backend/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "engine/audio/audio_clip.hpp"
#include "engine/backend/sdl/alsa_errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/portable.hpp"

namespace engine {

namespace {

// SDL's audio subsystem counts its users without a lock: a device opening on one audio's thread
// must not meet another audio closing its own.
std::mutex& audioSubsystem() {
    static std::mutex m;
    return m;
}

}  // namespace

// Keeps the device's callback out while the main thread changes the mixer; nothing to keep out
// before the device is taken up, for it starts paused.
class SdlAudio::DeviceLock {
public:
    explicit DeviceLock(std::uint32_t id) : id_(id) {
        if (id_) SDL_LockAudioDevice(id_);
    }
    ~DeviceLock() {
        if (id_) SDL_UnlockAudioDevice(id_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t id_;
};

SdlAudio::SdlAudio(Log& log) : log_(log) {
    // Started in the body, when all members are built: the thread writes fields declared after
    // `opener_`.
    if constexpr (kHasThreads) {
        opener_ = std::thread([this] { openDevice(); });
    } else {
        openDevice();
    }
}

SdlAudio::~SdlAudio() {
    // Joined first, as the opener may still be writing `openedId_`. That id also covers a device
    // opened but never taken up, and closing it ends the callbacks before the mixer and clips are
    // destroyed.
    if (opener_.joinable()) opener_.join();
    if (openedId_) {
        const std::lock_guard lock(audioSubsystem());
        SDL_CloseAudioDevice(openedId_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// On the opener's thread: nothing here touches what the frames use. The device starts paused, so
// the mixer is not read before takeUpDevice().
void SdlAudio::openDevice() {
    const std::lock_guard lock(audioSubsystem());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Copied here because SDL keeps the error text per thread.
        openError_ = SDL_GetError();
    } else {
        silenceAlsaErrors();
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kFramesPerCallback;
        wanted.callback = &SdlAudio::mixInto;
        wanted.userdata = &mixer_;
        SDL_AudioSpec obtained;
        // Only the rate may differ from what was asked, so mixInto() can count on 16-bit stereo.
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (id == 0) {
            openError_ = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            openedId_ = id;
            openedRate_ = obtained.freq;
        }
    }
    // SDL frees its per-thread storage (the error text) only for threads it made itself.
    SDL_TLSCleanup();
    // Pairs with the acquire in update(), which makes the error, id and rate written above visible
    // there.
    opened_.store(true, std::memory_order_release);
}

void SdlAudio::mixInto(void* mixer, std::uint8_t* stream, int bytes) {
    // A stereo frame takes four bytes, so 4096 bytes are 1024 frames.
    static_cast<VoiceMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream), bytes / int(2 * sizeof(std::int16_t)));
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
        // Voices that waited are stopped and their clips let go.
        for (int i = 0; i < VoiceMixer::kVoices; ++i) {
            mixer_.stop(i);
            slots_[std::size_t(i)].clip = nullptr;
        }
        return;
    }
    device_ = Device::Open;
    mixer_.setOutputRate(openedRate_);
    const std::uint64_t now = SDL_GetTicks64();
    for (int i = 0; i < VoiceMixer::kVoices; ++i) {
        if (!mixer_.active(i)) continue;
        const Slot& s = slots_[std::size_t(i)];
        const Pcm* pcm = samplesOf(*s.clip);
        // A 0.2 s clip asked for 300 ms ago is late and gets stopped; a loop never is.
        const bool late = !s.loop && pcm && double(now - s.askedAt) / 1000.0 >= s.clip->length();
        if (pcm && !late) mixer_.setSamples(i, *pcm);
        else mixer_.stop(i);
    }
    // Set once the mixer is ready: from here DeviceLock really locks, and unpausing lets the
    // callback in.
    deviceId_ = openedId_;
    SDL_PauseAudioDevice(deviceId_, 0);
}

const Pcm* SdlAudio::samplesOf(const AudioClip& clip) {
    const Pcm* pcm = clip.pcm();
    if (!pcm) {
        // Compared by address, which stays unique because `refused_` keeps the clip alive.
        const auto same = [&clip](const std::shared_ptr<const AudioClip>& c) { return c.get() == &clip; };
        if (std::none_of(refused_.begin(), refused_.end(), same)) {
            log_.warning(clip.problem());
            refused_.push_back(clip.shared_from_this());
        }
    }
    return pcm;
}

int SdlAudio::indexOf(Voice voice) const {
    // Serial 0 is turned away because an unused slot has it too.
    if (voice.index < 0 || voice.index >= VoiceMixer::kVoices || voice.serial == 0) return -1;
    return slots_[std::size_t(voice.index)].serial == voice.serial ? voice.index : -1;
}

Voice SdlAudio::play(const PlayRequest& request) {
    if (device_ == Device::Off) return {};
    // Decoded now once the device is open; a sound asked for before gets its samples when it opens.
    const Pcm* pcm = device_ == Device::Open ? samplesOf(request.clip) : nullptr;
    if (device_ == Device::Open && !pcm) return {};
    // Taken after decoding, so a long decode does not hold up the callback.
    const DeviceLock lock(deviceId_);
    const int i = mixer_.freeVoice();
    if (i < 0) return {};
    Slot& s = slots_[std::size_t(i)];
    s.clip = request.clip.shared_from_this();
    // A fresh serial makes older handles to this slot stop matching.
    s.serial = ++nextSerial_;
    s.askedAt = SDL_GetTicks64();
    s.loop = request.loop;
    // While the device is opening `pcm` is null, and takeUpDevice() supplies the samples later.
    mixer_.start(i, pcm, request.volume, request.loop);
    return {i, s.serial};
}

void SdlAudio::setVolume(Voice voice, float volume) {
    const DeviceLock lock(deviceId_);
    if (const int i = indexOf(voice); i >= 0) mixer_.setVolume(i, volume);
}

void SdlAudio::pause(Voice voice) {
    const DeviceLock lock(deviceId_);
    if (const int i = indexOf(voice); i >= 0 && mixer_.active(i)) mixer_.setPaused(i, true);
}

void SdlAudio::resume(Voice voice) {
    const DeviceLock lock(deviceId_);
    if (const int i = indexOf(voice); i >= 0 && mixer_.active(i)) mixer_.setPaused(i, false);
}

void SdlAudio::stop(Voice voice) {
    const DeviceLock lock(deviceId_);
    if (const int i = indexOf(voice); i >= 0) mixer_.stop(i);
}

bool SdlAudio::isPlaying(Voice voice) const {
    const DeviceLock lock(deviceId_);
    const int i = indexOf(voice);
    return i >= 0 && mixer_.active(i) && !mixer_.paused(i);
}

bool SdlAudio::isPaused(Voice voice) const {
    const DeviceLock lock(deviceId_);
    const int i = indexOf(voice);
    return i >= 0 && mixer_.active(i) && mixer_.paused(i);
}

void SdlAudio::setMuted(bool muted) {
    // The main thread's own copy, so muted() needs no lock.
    muted_ = muted;
    const DeviceLock lock(deviceId_);
    mixer_.setMuted(muted);
}

}  // namespace engine
