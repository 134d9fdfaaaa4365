#pragma once
// The audio backend on SDL's own sound device, mixed by the engine (VoiceMixer) in the device's
// callback. The device opens on a thread of its own, so that a slow or missing one does not hold
// up the first frame. Sounds asked for meanwhile wait and start once it is open, all but a sound
// that would have ended by then (a click heard late is worse than none). Without a device it logs
// one line and the game plays on silently; a clip that cannot be decoded is told once and not
// played.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/voice_mixer.hpp"

namespace engine {

class Log;

class SdlAudio final : public AudioBackend {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    enum class Device { Opening, Open, Off };
    Device device() const { return device_; }
    // Once a frame: takes up the device when it has opened and starts the sounds that waited.
    void update();
    // Until the device is open or known missing, then update().
    void waitForDevice();

    Voice play(const PlayRequest& request) override;
    void setVolume(Voice voice, float volume) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    bool isPaused(Voice voice) const override;
    void setMuted(bool muted) override;
    bool muted() const override { return muted_; }

    // The device's format, asked for: SDL converts to the hardware's channels, and the mixer
    // resamples to its rate.
    static constexpr int kRate = 44100;
    static constexpr int kFramesPerCallback = 1024;  // 23 ms at 44.1 kHz

private:
    // What the main thread keeps of a voice beside the mixer's state.
    struct Slot {
        std::shared_ptr<const AudioClip> clip;  // holds the samples the voice reads
        std::uint32_t serial = 0;
        std::uint64_t askedAt = 0;  // SDL ticks
        bool loop = false;
    };
    class DeviceLock;
    void openDevice();
    void takeUpDevice();
    // The voice's index while it is the one started as `voice`, else -1.
    int indexOf(Voice voice) const;
    // Null, told once, when the clip cannot be decoded.
    const Pcm* samplesOf(const AudioClip& clip);
    static void mixInto(void* mixer, std::uint8_t* stream, int bytes);

    Log& log_;
    Device device_ = Device::Opening;
    std::uint32_t deviceId_ = 0;  // once taken up; 0 before
    std::thread opener_;
    // Written by the opener, read once it is done.
    std::atomic<bool> opened_{false};
    std::string openError_;
    std::uint32_t openedId_ = 0;
    int openedRate_ = kRate;

    VoiceMixer mixer_;  // the device's thread mixes it; changed under the device's lock
    std::array<Slot, VoiceMixer::kVoices> slots_;
    std::uint32_t nextSerial_ = 0;
    bool muted_ = false;
    std::vector<std::shared_ptr<const AudioClip>> refused_;  // clips whose problem was told
};

}  // namespace engine
