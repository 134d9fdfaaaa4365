#include "engine/audio/audio_clip.hpp"

#include <SDL_audio.h>
#include <SDL_hints.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/file_text.hpp"

namespace engine {

namespace {

// A sound is at most a few minutes of music. Read whole at once: byte by byte, the music alone took
// 2 ms of the start.
constexpr std::size_t kLargestSoundFile = std::size_t(64) << 20;

using SdlBuffer = std::unique_ptr<std::uint8_t, void (*)(void*)>;

// The samples as 16-bit, at most stereo, at their own rate; SDL_LoadWAV_RW gives 8, 16 or 32 bits.
bool toSixteenBits(const SDL_AudioSpec& spec, SdlBuffer& buffer, Uint32& length) {
    SDL_AudioCVT cvt;
    const int made = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                       std::min<Uint8>(spec.channels, 2), spec.freq);
    if (made <= 0) return made == 0;
    SdlBuffer converted(static_cast<std::uint8_t*>(SDL_malloc(std::size_t(length) * std::size_t(cvt.len_mult))), SDL_free);
    if (!converted) {
        SDL_OutOfMemory();
        return false;
    }
    std::memcpy(converted.get(), buffer.get(), length);
    cvt.buf = converted.get();
    cvt.len = int(length);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    buffer = std::move(converted);
    length = Uint32(cvt.len_cvt);
    return true;
}

// Where a 16-bit PCM file's samples already lie in its bytes, as the mixer reads them; empty for
// any other file, which SDL then decodes (and checks) into a buffer of its own. Only a file whose
// every chunk up to its samples is whole is taken.
std::optional<Pcm> samplesInPlace(const std::string& bytes) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    const auto number = [&bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
        return value;
    };
    std::optional<Pcm> found;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = number(at + 4, 4), body = at + 8;
        if (size > bytes.size() - body) return std::nullopt;
        if (bytes.compare(at, 4, "fmt ") == 0) {
            if (size < 16 || number(body, 2) != 1 || number(body + 14, 2) != 16) return std::nullopt;
            const int channels = int(number(body + 2, 2));
            if (channels < 1 || channels > 2 || number(body + 12, 2) != std::uint32_t(2 * channels)) return std::nullopt;
            found = Pcm{nullptr, 0, channels, int(number(body + 4, 4))};
        } else if (bytes.compare(at, 4, "data") == 0) {
            if (!found || found->rate <= 0 || body % 2 != 0 || size % std::size_t(2 * found->channels) != 0) return std::nullopt;
            found->samples = reinterpret_cast<const std::int16_t*>(bytes.data() + body);
            found->frames = std::uint32_t(size / std::size_t(2 * found->channels));
            return found;
        }
        at = body + size + size % 2;  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file) {
    FileText read = readFileText(file, kLargestSoundFile);
    if (read.outcome != FileText::Outcome::Read) {
        throw std::runtime_error("cannot open sound " + file.string() + ": " + read.problem);
    }
    if (read.text.empty()) throw std::runtime_error("sound " + file.string() + " is empty");
    auto clip = fromBytes(file.stem().string(), std::move(read.text));
    clip->file_ = file.string();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromBytes(std::string name, std::string bytes) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->file_ = name;
    clip->setName(std::move(name));
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClip::~AudioClip() = default;

// Decoding waits for the first play instead of the scene's load. A 16-bit file is played from its
// bytes as read; any other is decoded and its bytes let go, so a sound is never held twice.
void AudioClip::decode() const {
    decoded_ = true;
    if (const std::optional<Pcm> inPlace = samplesInPlace(bytes_)) {
        pcm_ = *inPlace;
        playable_ = true;
        return;
    }
    const std::string bytes = std::exchange(bytes_, {});
    // A file cut short is refused rather than played up to where it stops (SDL's default); an
    // SDL_WAVE_TRUNCATION of the user's own still wins.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (source && SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) {
        SdlBuffer buffer(samples, SDL_free);
        if (toSixteenBits(spec, buffer, length)) {
            buffer_ = std::move(buffer);
            pcm_.samples = reinterpret_cast<const std::int16_t*>(buffer_.get());
            pcm_.channels = std::min<int>(spec.channels, 2);
            pcm_.frames = length / Uint32(2 * pcm_.channels);
            pcm_.rate = spec.freq;
            playable_ = true;
            return;
        }
    }
    const std::string why = SDL_GetError();
    problem_ = "cannot play sound " + file_ + ": " + (why.empty() ? "not a WAV file" : why);
    SDL_ClearError();
}

const Pcm* AudioClip::pcm() const {
    if (!decoded_) decode();
    return playable_ ? &pcm_ : nullptr;
}

float AudioClip::length() const {
    const Pcm* decoded = pcm();
    return decoded ? float(decoded->frames) / float(decoded->rate) : 0.0f;
}

}  // namespace engine
