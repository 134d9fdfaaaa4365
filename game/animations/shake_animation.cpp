/*
 * Shakes either the local rotation or the local scale of an element. The reset and the tween both
 * branch on _shaken, so the property put back is the one that was shaken; a new kind of shake must
 * be added to both.
 */
#include "game/animations/shake_animation.hpp"

#include "engine/tween/shake_settings.hpp"
#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void ShakeAnimation::setStartValue(engine::RectTransform& element) {
    // _resetValue is read as Euler angles for a rotation shake and as scale factors for a scale
    // shake.
    if (_shaken == Shaken::LocalRotation) element.setLocalRotation(engine::Quat::euler(_resetValue));
    else element.setLocalScale(_resetValue);
}

engine::Tween ShakeAnimation::buildTween(engine::TweenManager& tweens, engine::RectTransform& element) {
    engine::ShakeSettings settings;
    settings.strength = _strength;
    settings.vibrato = _vibrato;
    settings.randomness = _randomness;
    settings.fadeOut = _fadeOut;
    // Fixed for both kinds of shake, unlike the settings above, which come from the component's
    // fields.
    settings.fullRandomness = true;
    const engine::Tween shake = _shaken == Shaken::LocalRotation
                                    ? tweens.shakeLocalRotation(element.transform(), _duration, settings)
                                    : tweens.shakeLocalScale(element.transform(), _duration, settings);
    return withLoops(shake, _loop, _loopsCount, _delayAmount);
}

}  // namespace UI::AnimationsHandlers
