#include "game/gameplay/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/core/type_builder.hpp"
#include "game/menus/music_toggle.hpp"

AudioManager* AudioManager::Instance(engine::Runtime& runtime) { return engine::SingleInstance<AudioManager>::get(runtime); }

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& t) {
    t.field<&AudioManager::_effects>("_effects")
        .field<&AudioManager::_loopSound>("_loopSound")
        .op<&AudioManager::Sound>("Sound")
        .op<&AudioManager::Music>("Music")
        .op<&AudioManager::PlayMusic>("PlayMusic")
        .op<&AudioManager::StopMusic>("StopMusic");
}

// The first one created stays the instance; a later one takes its whole object away. The
// instance is not kept across scenes: it lives and dies with its own.
void AudioManager::Awake() {
    if (!engine::SingleInstance<AudioManager>::claim(*this)) {
        runtime().destroy(gameObject());
        return;
    }
    checkReference(_effects, "_effects");
    checkReference(_loopSound, "_loopSound");
}

// One switch value sets both volumes: sound on means effects and music on.
void AudioManager::OnEnable() {
    _whileEnabled = {UI::MusicToggle::OnMusicToggled(runtime()).connect<&AudioManager::Sound>(this),
                     UI::MusicToggle::OnMusicToggled(runtime()).connect<&AudioManager::Music>(this)};
}

void AudioManager::OnDisable() { _whileEnabled = {}; }

void AudioManager::Sound(bool toggle) {
    if (_effects) _effects->setVolume(toggle ? 1.0f : 0.0f);
}

void AudioManager::Music(bool toggle) {
    if (_loopSound) _loopSound->setVolume(toggle ? 1.0f : 0.0f);
}

void AudioManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_effects) _effects->playOneShot(clip);
}

void AudioManager::PlayMusic() {
    if (_loopSound) _loopSound->play();
}

void AudioManager::StopMusic() {
    if (_loopSound) _loopSound->pause();
}
