#pragma once
// Shakes of an interface element: ShakeRotation shakes its local rotation around the Euler angles
// _resetValue (_strength in degrees per axis), ShakeScale its local scale around _resetValue
// (_strength in scale units per axis). Each shake lasts _duration seconds with _vibrato
// vibrations and _randomness degrees of freedom in direction (fully random, not harmonic),
// fading out when _fadeOut; after _delayAmount whole seconds, with _loopsCount loops when _loop
// is set (below 0 endless, 0 once).

#include "engine/core/math.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

class ShakeAnimation : public CustomTweenAnimation {
public:
    template <class T>
    static void Reflect(engine::TypeBuilder<T>& t) {
        reflectTweenAnimation(t);
        t.template field<&T::_playOnStart>("_playOnStart")
            .template field<&T::_loop>("_loop")
            .template field<&T::_loopsCount>("_loopsCount")
            .template field<&T::_delayAmount>("_delayAmount")
            .template field<&T::_fadeOut>("_fadeOut")
            .template field<&T::_duration>("_duration")
            .template field<&T::_vibrato>("_vibrato")
            .template field<&T::_randomness>("_randomness")
            .template field<&T::_effect>("_effect")
            .template field<&T::_strength>("_strength")
            .template field<&T::_resetValue>("_resetValue")
            .template field<&T::_onStart>("_onStart")
            .template field<&T::_onCompletion>("_onCompletion");
    }

protected:
    enum class Shaken { LocalRotation, LocalScale };
    explicit ShakeAnimation(Shaken shaken) : _shaken(shaken) {}

    void setStartValue(engine::RectTransform& element) override;
    engine::Tween buildTween(engine::TweenManager& tweens, engine::RectTransform& element) override;

private:
    Shaken _shaken;
    bool _loop = false;
    int _loopsCount = 0;
    int _delayAmount = 0;
    bool _fadeOut = false;
    int _vibrato = 10;
    float _randomness = 90;
    engine::Vec3 _strength{};
    engine::Vec3 _resetValue{};
};

class ShakeRotation final : public ShakeAnimation {
public:
    ShakeRotation() : ShakeAnimation(Shaken::LocalRotation) {}
};

class ShakeScale final : public ShakeAnimation {
public:
    ShakeScale() : ShakeAnimation(Shaken::LocalScale) {}
};

}  // namespace UI::AnimationsHandlers
