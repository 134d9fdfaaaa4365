/*
 * Mixes a fixed set of voices into interleaved 16-bit stereo. mix() works in slices of at most 256
 * frames: voices that are active, unpaused and have their samples are added into a float sum,
 * which is then clamped and rounded. add() resamples by stepping a fixed-point position through
 * the source, and clears active when a sound that does not loop runs out, which makes its voice
 * free again.
 */
#include "engine/audio/voice_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int VoiceMixer::freeVoice() const {
    for (int i = 0; i < kVoices; ++i) {
        if (!voices_[std::size_t(i)].active) return i;
    }
    return -1;
}

void VoiceMixer::start(int voice, const Pcm* pcm, float volume, bool loop) {
    Voice& v = voices_[std::size_t(voice)];
    v = {};
    if (pcm) v.pcm = *pcm;
    v.waiting = pcm == nullptr;
    v.active = true;
    v.loop = loop;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::setSamples(int voice, const Pcm& pcm) {
    Voice& v = voices_[std::size_t(voice)];
    v.pcm = pcm;
    v.waiting = false;
}

void VoiceMixer::setVolume(int voice, float volume) { voices_[std::size_t(voice)].volume = std::clamp(volume, 0.0f, 1.0f); }

void VoiceMixer::setPaused(int voice, bool paused) { voices_[std::size_t(voice)].paused = paused; }

void VoiceMixer::stop(int voice) { voices_[std::size_t(voice)].active = false; }

void VoiceMixer::mix(std::int16_t* out, int frames) {
    // Summed in floats a slice at a time, on the stack.
    constexpr int kSlice = 256;
    std::array<float, 2 * kSlice> sum;
    while (frames > 0) {
        const int n = std::min(frames, kSlice);
        std::fill_n(sum.begin(), 2 * n, 0.0f);
        for (Voice& v : voices_) {
            // Muted voices are still added, at gain 0, so their positions advance and they end on
            // time.
            if (v.active && !v.paused && !v.waiting) add(v, sum.data(), n, muted_ ? 0.0f : v.volume);
        }
        for (int i = 0; i < 2 * n; ++i) out[i] = std::int16_t(std::lrint(std::clamp(sum[std::size_t(i)], -32768.0f, 32767.0f)));
        out += 2 * n;
        frames -= n;
    }
}

// Linear between neighbouring source frames; a loop's last frame leads into its first, so the
// loop point has neither a gap nor a click of its own.
void VoiceMixer::add(Voice& v, float* sum, int frames, float gain) const {
    const Pcm& p = v.pcm;
    const std::uint64_t end = std::uint64_t(p.frames) << 32;
    // Source frames per output frame: 22050 into 44100 gives 0.5, held as 0x80000000.
    const std::uint64_t step = (std::uint64_t(p.rate) << 32) / std::uint64_t(std::max(outputRate_, 1));
    const std::size_t channels = std::size_t(p.channels);
    for (int i = 0; i < frames; ++i) {
        if (v.position >= end) {
            // A clip without frames has end 0; it stops here even when looping, as the modulo
            // below would divide by zero.
            if (!v.loop || end == 0) {
                v.active = false;
                return;
            }
            // Keeps the overshoot, so the loop stays in time: 100.5 in a clip of 100 frames goes
            // on at 0.5.
            v.position %= end;
        }
        const std::uint32_t frame = std::uint32_t(v.position >> 32);
        // The last frame of a sound that does not loop blends with itself, so nothing past the
        // samples is read.
        const std::uint32_t next = frame + 1 < p.frames ? frame + 1 : (v.loop ? 0 : frame);
        const float t = float(v.position & 0xffffffffu) * 0x1p-32f;
        const std::int16_t* a = p.samples + frame * channels;
        const std::int16_t* b = p.samples + next * channels;
        const float left = float(a[0]) + float(b[0] - a[0]) * t;
        const float right = channels == 2 ? float(a[1]) + float(b[1] - a[1]) * t : left;
        sum[2 * i] += left * gain;
        sum[2 * i + 1] += right * gain;
        v.position += step;
        if (!v.loop && v.position >= end) {
            v.active = false;  // reads as ended as soon as its last frame is out
            return;
        }
    }
}

}  // namespace engine
