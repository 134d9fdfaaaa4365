#include "engine/audio/audio_clip.hpp"

#include <SDL_audio.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

namespace {

// A WAV file's length from its header, without an audio device.
float wavLength(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!source) return 0;
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    float seconds = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) {
        const int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
        if (frameBytes > 0 && spec.freq > 0) seconds = float(length) / float(frameBytes) / float(spec.freq);
        SDL_FreeWAV(samples);
    }
    return seconds;
}

// The mixer's form of the bytes, made on first use; a failure is remembered and not tried again.
template <class T>
T* madeOnce(T*& made, bool& failed, const std::vector<std::uint8_t>& bytes, T* (*load)(SDL_RWops*, int)) {
    if (!made && !failed) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        made = source ? load(source, 1) : nullptr;
        failed = made == nullptr;
    }
    return made;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open sound " + file.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) throw std::runtime_error("sound " + file.string() + " is empty");
    return fromBytes(file.stem().string(), std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::fromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->setName(std::move(name));
    clip->bytes_ = std::move(bytes);
    clip->length_ = wavLength(clip->bytes_);
    return clip;
}

AudioClip::~AudioClip() {
    // Safe after the mixer closed too: it only halts channels that still exist.
    if (chunk_) Mix_FreeChunk(chunk_);
    if (stream_) Mix_FreeMusic(stream_);
}

Mix_Chunk* AudioClip::chunk() const { return madeOnce(chunk_, decodeFailed_, bytes_, Mix_LoadWAV_RW); }

_Mix_Music* AudioClip::stream() const { return madeOnce(stream_, streamFailed_, bytes_, Mix_LoadMUS_RW); }

}  // namespace engine
