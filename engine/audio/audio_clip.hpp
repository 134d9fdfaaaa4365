#pragma once
// A sound read from a WAV or OGG file. The file is kept as read; the mixer decodes it the first
// time it plays on a real device, whole or as a stream. Shared between sources (and a sound waiting for the device to
// open); main thread only.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/asset.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

struct MixerLibrary;

class AudioClip final : public Asset, public std::enable_shared_from_this<AudioClip> {
public:
    // Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file);
    // Sound file contents (the bytes of a WAV or OGG file) held in memory, under `name`.
    static std::shared_ptr<AudioClip> fromBytes(std::string name, std::string bytes);

    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Seconds; 0 when the length is not known without decoding (OGG).
    float length() const;

    // The decoded sound for an open mixer, made on first use; null when it cannot be decoded.
    Mix_Chunk* chunk(const MixerLibrary& mixer) const;
    // The sound as a stream over the file's bytes, decoded as it plays (for long clips); made on
    // first use, null when it cannot be read.
    _Mix_Music* stream(const MixerLibrary& mixer) const;

private:
    AudioClip() = default;

    std::string bytes_;
    mutable float length_ = 0;
    mutable bool lengthKnown_ = false;
    mutable const MixerLibrary* mixer_ = nullptr;  // what made the chunk or the stream
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool decodeFailed_ = false;
    mutable _Mix_Music* stream_ = nullptr;
    mutable bool streamFailed_ = false;
};

}  // namespace engine
