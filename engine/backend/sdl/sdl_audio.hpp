#pragma once
// The audio backend on SDL2_mixer. open() starts the audio device; when there is none it logs one
// line and gives null, and the game plays on silently.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class Log;

class SdlAudio final : public AudioBackend {
public:
    static std::unique_ptr<SdlAudio> open(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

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

private:
    SdlAudio() = default;
    // The channel of a voice that is still the one it started, or -1.
    int channelOf(Voice voice) const;

    std::array<std::uint32_t, kChannels> serials_{};
    std::uint32_t nextSerial_ = 0;
    bool muted_ = false;
};

}  // namespace engine
