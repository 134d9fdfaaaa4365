#pragma once
// Plays clips from its object: one main sound (clip, volume, loop) and any number of overlapping
// one-shots. Volume changes reach what is playing, one-shots included. Disabling the component
// stops its sounds; enabling it plays the clip when playOnAwake is set.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Applies from the next play().
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip; after pause() it goes on from where it stopped, otherwise it starts over.
    void play();
    void pause();
    void stop();
    // The main sound is sounding (not paused, not ended).
    bool isPlaying() const;
    // Plays `clip` once on top of whatever plays, at volume × volumeScale.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioBackend* backend() const;

    struct OneShot {
        Voice voice;
        float scale = 1;
    };
    // Forgets the one-shots that ended; the list keeps its storage, so a steady game allocates nothing.
    void forgetEndedOneShots(const AudioBackend& b);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    Voice main_;
    std::vector<OneShot> oneShots_;  // every one-shot still playing, however many overlap
};

}  // namespace engine
