#pragma once
// A sound read from a WAV file, kept as read. A 16-bit file is played from those bytes; any other
// is decoded to 16-bit samples when it is first played (or its length asked), and its bytes are let
// go: a sound is held once.
// Shared between sources (and the voices playing it); main thread only. The samples, once decoded,
// never change, so a mixing thread may read them while the clip lives.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/asset.hpp"

namespace engine {

// Interleaved 16-bit samples in the machine's byte order, one or two channels.
struct Pcm {
    const std::int16_t* samples = nullptr;
    std::uint32_t frames = 0;
    int channels = 1;
    int rate = 44100;  // frames a second
};

class AudioClip final : public Asset, public std::enable_shared_from_this<AudioClip> {
public:
    // Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file);
    // Sound file contents (the bytes of a WAV file) held in memory, under `name`.
    static std::shared_ptr<AudioClip> fromBytes(std::string name, std::string bytes);

    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Seconds; 0 when the file cannot be decoded.
    float length() const;
    // The samples, decoded on first use; null when the file is no WAV that can be read (not one,
    // cut short), with why in problem().
    const Pcm* pcm() const;
    // "cannot play sound FILE: why" once decoding failed, else empty.
    const std::string& problem() const { return problem_; }

private:
    AudioClip() = default;
    void decode() const;

    std::string file_;  // the path, or the name of bytes held in memory
    mutable std::string bytes_;
    mutable bool decoded_ = false;
    mutable bool playable_ = false;
    mutable std::unique_ptr<std::uint8_t, void (*)(void*)> buffer_{nullptr, nullptr};  // decoded by SDL
    mutable Pcm pcm_;
    mutable std::string problem_;
};

}  // namespace engine
