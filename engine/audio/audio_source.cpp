/*
 * Turns play, pause, stop and volume calls on a component into calls on the runtime's
 * AudioBackend, looked up anew each time; without that service they do nothing. The main sound is
 * held as one voice handle, the one-shots as a list of handles with their scales. That list is
 * pruned when the volume changes or another one-shot is asked for, and emptied by stop().
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.field<&AudioSource::clip_>("clip")
        .field<&AudioSource::volume_>("volume")
        .field<&AudioSource::loop_>("loop")
        .field<&AudioSource::playOnAwake_>("playOnAwake")
        .op<&AudioSource::play>("Play")
        .op<&AudioSource::pause>("Pause")
        .op<&AudioSource::stop>("Stop");
}

AudioBackend* AudioSource::backend() const { return runtime().service<AudioBackend>(); }

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend* b = backend();
    if (!b) return;
    b->setVolume(main_, volume_);
    forgetEndedOneShots(*b);
    // With volume_ 0.5, a one-shot of scale 0.5 is set to 0.25.
    for (const OneShot& s : oneShots_) b->setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::play() {
    AudioBackend* b = backend();
    if (!b || !clip_) return;
    if (b->isPaused(main_)) {
        b->resume(main_);
        return;
    }
    // The handle in main_ is about to be replaced; a looping sound not stopped here would play on
    // with nothing left to stop it.
    b->stop(main_);
    main_ = b->play({*clip_, *this, volume_, loop_, false});
}

void AudioSource::pause() {
    if (AudioBackend* b = backend()) b->pause(main_);
}

void AudioSource::stop() {
    AudioBackend* b = backend();
    if (!b) return;
    b->stop(main_);
    main_ = {};
    for (const OneShot& s : oneShots_) b->stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend* b = backend();
    return b && b->isPlaying(main_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    AudioBackend* b = backend();
    if (!b || !clip) return;
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    forgetEndedOneShots(*b);
    if (const Voice voice = b->play({*clip, *this, volume_ * scale, false, true})) oneShots_.push_back({voice, scale});
}

void AudioSource::forgetEndedOneShots(const AudioBackend& b) {
    // A paused voice also reads as not playing, so both tests are needed to tell that it ended.
    std::erase_if(oneShots_, [&b](const OneShot& s) { return !b.isPlaying(s.voice) && !b.isPaused(s.voice); });
}

}  // namespace engine
