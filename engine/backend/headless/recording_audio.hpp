#pragma once
// The headless audio backend: plays nothing, writes down what sources ask of it. Tests read the
// events, the newest kHistory of them, so an hour of play keeps no more than a second does; voices
// end after their clip's length in real time (at once when the length is unknown) unless they loop.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/bounded_history.hpp"

namespace engine {

class Time;

enum class AudioEventKind { Play, OneShot, Volume, Pause, Resume, Stop, Mute, Unmute };

struct AudioEvent {
    AudioEventKind kind;
    std::string clip;    // the clip's name; empty for Mute and Unmute
    std::string source;  // the source's object path; empty for Mute and Unmute
    float volume = 0;    // the voice's volume after the event
    bool loop = false;
    bool muted = false;  // master mute at the time of the event
    double time = 0;     // real seconds since start
};

const char* audioEventName(AudioEventKind kind);

class RecordingAudio final : public AudioBackend {
public:
    explicit RecordingAudio(const Time& time) : time_(time) {}

    static constexpr std::size_t kHistory = 1024;
    // Oldest first.
    const BoundedHistory<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    Voice play(const PlayRequest& request) override;
    void setVolume(Voice voice, float volume) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    bool isPaused(Voice voice) const override;
    void setMuted(bool muted) override;
    bool muted() const override { return muted_; }

private:
    struct Playing {
        std::uint32_t serial = 0;
        bool live = false;
        bool paused = false;
        bool loop = false;
        float volume = 0;
        double endsAt = 0;      // real time; for a paused voice, the time left
        std::string clip, source;
    };
    Playing* find(Voice voice);
    const Playing* find(Voice voice) const;
    bool ended(const Playing& p) const;
    void record(AudioEventKind kind, const Playing& p);
    AudioEvent& keep(AudioEventKind kind);

    const Time& time_;
    std::vector<Playing> voices_;
    BoundedHistory<AudioEvent> events_{kHistory};
    std::uint32_t serials_ = 0;
    bool muted_ = false;
};

}  // namespace engine
