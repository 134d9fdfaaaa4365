/*
 * Supplies the scale tween and its registered fields to the pop components. The base class drives
 * it, calling setStartValue on a play or reset and buildTween when no kept tween can be reused.
 */
#pragma once
// What PopIn and PopOut share: the element's local scale from _resetTo to a uniform _endValue
// after _delay seconds, once.

#include "engine/core/math.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

class PopAnimation : public CustomTweenAnimation {
public:
    // A template so that fields declared in this class and its base are registered on the concrete
    // type T.
    template <class T>
    static void Reflect(engine::TypeBuilder<T>& t) {
        reflectTweenAnimation(t);
        t.template field<&T::_endValue>("_endValue")
            .template field<&T::_resetTo>("_resetTo")
            .template field<&T::_playOnStart>("_playOnStart")
            .template field<&T::_duration>("_duration")
            .template field<&T::_delay>("_delay")
            .template field<&T::_effect>("_effect")
            .template field<&T::_onStart>("_onStart")
            .template field<&T::_onCompletion>("_onCompletion");
    }

protected:
    // Sets only the default end value, 0 for PopIn and 1 for PopOut; _endValue is a registered
    // field, so stored data can replace it.
    explicit PopAnimation(float endValue) : _endValue(endValue) {}

    void setStartValue(engine::RectTransform& element) override;
    engine::Tween buildTween(engine::TweenManager& tweens, engine::RectTransform& element) override;

private:
    float _endValue;
    engine::Vec3 _resetTo{};
    float _delay = 0;  // seconds
};

}  // namespace UI::AnimationsHandlers
