/*
 * Forwards each call unchanged to the wrapped backend; only play() does more, reporting the
 * request before passing it on. Voices are therefore the inner backend's own, so later calls can
 * hand them straight back to it.
 */
#pragma once
// Stands in front of the platform's audio backend and tells the trace of every sound that starts.

#include "engine/audio/audio_backend.hpp"

namespace reefrun {

class TraceWriter;

class TracedAudio final : public engine::AudioBackend {
public:
    TracedAudio(engine::AudioBackend& inner, TraceWriter& trace) : inner_(inner), trace_(trace) {}

    engine::Voice play(const engine::PlayRequest& request) override;
    void setVolume(engine::Voice voice, float volume) override { inner_.setVolume(voice, volume); }
    void pause(engine::Voice voice) override { inner_.pause(voice); }
    void resume(engine::Voice voice) override { inner_.resume(voice); }
    void stop(engine::Voice voice) override { inner_.stop(voice); }
    bool isPlaying(engine::Voice voice) const override { return inner_.isPlaying(voice); }
    bool isPaused(engine::Voice voice) const override { return inner_.isPaused(voice); }
    void setMuted(bool muted) override { inner_.setMuted(muted); }
    bool muted() const override { return inner_.muted(); }

private:
    // Both are held by reference and not owned, so they must outlive this object.
    engine::AudioBackend& inner_;
    TraceWriter& trace_;
};

}  // namespace reefrun
