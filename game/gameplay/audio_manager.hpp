#pragma once
// The single owner of the game's two sound outputs: an effects source for one-shot sounds and a
// looping source for the music. Reached through Instance; follows the sound switch, which mutes
// or unmutes both sources together. Volumes are exactly 0 or 1.

#include <array>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AudioManager>& t);

    // The first audio manager created, or null once it is destroyed. Set only by this class.
    static AudioManager* Instance(engine::Runtime& runtime);

    // Effects volume 1 when on, 0 when off.
    void Sound(bool toggle);
    // Music volume 1 when on, 0 when off.
    void Music(bool toggle);
    // Plays `clip` once on the effects source, on top of whatever it is playing.
    void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayMusic();
    // A pause, not a stop.
    void StopMusic();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioSource> _effects;
    engine::Ref<engine::AudioSource> _loopSound;
    std::array<engine::ScopedHandle, 2> _whileEnabled;
};
