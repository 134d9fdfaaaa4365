#include "engine/audio/audio_clip.hpp"

#include <SDL_audio.h>

#include <stdexcept>

#include "engine/audio/mixer_library.hpp"
#include "engine/core/file_text.hpp"

namespace engine {

namespace {

// A sound is at most a few minutes of music. Read whole at once: byte by byte, the music alone took
// 2 ms of the start.
constexpr std::size_t kLargestSoundFile = std::size_t(64) << 20;

// A WAV file's length from its header, without an audio device.
float wavLength(const std::string& bytes) {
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
T* madeOnce(T*& made, bool& failed, const std::string& bytes, T* (*load)(SDL_RWops*, int)) {
    if (!made && !failed) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        made = source ? load(source, 1) : nullptr;
        failed = made == nullptr;
    }
    return made;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file) {
    FileText read = readFileText(file, kLargestSoundFile);
    if (read.outcome != FileText::Outcome::Read) {
        throw std::runtime_error("cannot open sound " + file.string() + ": " + read.problem);
    }
    if (read.text.empty()) throw std::runtime_error("sound " + file.string() + " is empty");
    return fromBytes(file.stem().string(), std::move(read.text));
}

std::shared_ptr<AudioClip> AudioClip::fromBytes(std::string name, std::string bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->setName(std::move(name));
    clip->bytes_ = std::move(bytes);
    return clip;
}

// Reading the length decodes the whole file: it waits for the first play instead of the scene's load.
float AudioClip::length() const {
    if (!lengthKnown_) {
        length_ = wavLength(bytes_);
        lengthKnown_ = true;
    }
    return length_;
}

AudioClip::~AudioClip() {
    // Safe after the mixer closed too: it only halts channels that still exist.
    if (chunk_) mixer_->FreeChunk(chunk_);
    if (stream_) mixer_->FreeMusic(stream_);
}

Mix_Chunk* AudioClip::chunk(const MixerLibrary& mixer) const {
    mixer_ = &mixer;
    return madeOnce(chunk_, decodeFailed_, bytes_, mixer.LoadWAV_RW);
}

_Mix_Music* AudioClip::stream(const MixerLibrary& mixer) const {
    mixer_ = &mixer;
    return madeOnce(stream_, streamFailed_, bytes_, mixer.LoadMUS_RW);
}

}  // namespace engine
