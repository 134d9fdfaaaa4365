#pragma once
// Sums the sounds that play into 16-bit stereo frames at the output's rate. Each voice reads a
// clip's samples where they lie (mono or stereo, at any rate, resampled as it plays, so nothing is
// converted or copied), at its own volume, once or looping; the sum is clamped, never wrapped.
// It locks nothing itself: whoever changes a voice keeps the mixing thread out meanwhile (the
// sound device's lock). mix() allocates nothing.

#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class VoiceMixer {
public:
    // Sounds at once: 32 beside the music.
    static constexpr int kVoices = 33;

    void setOutputRate(int framesPerSecond) { outputRate_ = framesPerSecond; }

    // A voice that plays nothing now (never started, ended, stopped); -1 when all are in use.
    int freeVoice() const;
    // Plays `pcm` from its start on `voice`. A voice started without samples waits, silent and
    // in place, until setSamples() (a sound asked for before the device opened).
    void start(int voice, const Pcm* pcm, float volume, bool loop);
    void setSamples(int voice, const Pcm& pcm);
    // 0..1; values outside are clamped.
    void setVolume(int voice, float volume);
    void setPaused(int voice, bool paused);
    void stop(int voice);
    // Started and neither ended nor stopped; paused or not.
    bool active(int voice) const { return voices_[std::size_t(voice)].active; }
    bool paused(int voice) const { return voices_[std::size_t(voice)].paused; }
    // Silences the sum; the voices play on unheard.
    void setMuted(bool muted) { muted_ = muted; }

    // Writes `frames` stereo frames (2 × frames samples, left first).
    void mix(std::int16_t* out, int frames);

private:
    struct Voice {
        Pcm pcm;
        bool waiting = false;  // for its samples
        bool active = false;
        bool paused = false;
        bool loop = false;
        float volume = 1;
        std::uint64_t position = 0;  // in source frames, 32.32 fixed point
    };
    void add(Voice& v, float* sum, int frames, float gain) const;

    std::array<Voice, kVoices> voices_{};
    int outputRate_ = 44100;
    bool muted_ = false;
};

}  // namespace engine
