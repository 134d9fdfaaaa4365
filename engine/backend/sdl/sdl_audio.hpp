#pragma once
// The audio backend on SDL2_mixer. The device opens on a thread of its own, which loads the mixer
// too, so that a slow or missing one does not hold up the first frame. Sounds asked for meanwhile wait and start once it is
// open, all but a one-shot that would have ended by then (a click heard late is worse than none).
// Without a device it logs one line and the game plays on silently. A clip longer than
// kStreamedSeconds (music, ambience) is streamed from its file's bytes instead of being decoded
// whole; the mixer streams one at a time, so a second one takes the place of the first.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class Log;
struct MixerLibrary;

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

    // Mixer channels, so that this many sounds overlap. Usually 32.
    static constexpr int kChannels = 32;
    static constexpr float kStreamedSeconds = 5;

private:
    // A voice's index: a mixer channel, the stream, or kWaiting + a place in waiting_.
    static constexpr int kStream = kChannels;
    static constexpr int kWaiting = kChannels + 1;
    // A sound asked for before the device opened.
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;  // null once stopped
        float volume = 0;
        bool loop = false;
        bool paused = false;
        std::uint64_t askedAt = 0;  // SDL ticks
        std::uint32_t serial = 0;
        int sound = -1;  // once started: a channel or kStream
    };
    void openDevice();
    void takeUpDevice();
    void startWaiting(Waiting& w);
    Waiting* waiting(Voice voice);
    const Waiting* waiting(Voice voice) const;
    // The channel of a voice that is still the one it started, kStream, or -1.
    int soundOf(Voice voice) const;
    // A channel or kStream; -1 when nothing could start.
    int start(const AudioClip& clip, float volume, bool loop, std::uint32_t serial);
    void setStreamVolume();

    Log& log_;
    const MixerLibrary* mixer_ = nullptr;  // set by the opener once the device is open
    Device device_ = Device::Opening;
    std::thread opener_;
    std::atomic<bool> opened_{false};  // the opener is done; its outcome is in openError_
    std::string openError_;
    std::vector<Waiting> waiting_;
    std::array<std::uint32_t, kChannels> serials_{};
    std::uint32_t streamSerial_ = 0;
    float streamVolume_ = 1;
    std::uint32_t nextSerial_ = 0;
    bool muted_ = false;
};

}  // namespace engine
