#pragma once
// The base of the interface's tween components. Each animates one property of an interface
// element with one tween of the runtime's tween manager and keeps that tween for reuse.
//
// PlayAnimation puts the element at its start value and restarts the kept tween (announcing
// _onStart), or stores a newly built one whose auto-kill is ShouldKillTween. ResetAnimation
// pauses the kept tween, or kills it when ShouldKillTween, and puts the element back.
// RestartAnimation is both. Animation() announces _onStart and returns the kept tween, or a new
// one that plays by itself after its delay and announces _onCompletion when it completes; it
// does not keep it (callers do). Every enabling with _playOnStart keeps what Animation() returns.
//
// A kept tween that the tween manager has already killed (auto-killed at its completion, or
// killed with its element) counts as none: the next play or enabling builds a new one.
// Without an interface element (_uIElement left empty on an object that has none) the component
// says so once at creation and does nothing at all: no tween, no callbacks.

#include <functional>

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {
class TweenManager;
}

namespace UI::AnimationsHandlers {

class CustomTweenAnimation : public engine::Component {
public:
    virtual void PlayAnimation();
    virtual void RestartAnimation();
    virtual void ResetAnimation();
    virtual engine::Tween Animation();

    // The tween built last and kept for reuse; empty until one is built.
    engine::Tween CurrentTween() const { return _currentTween; }
    // True: tweens are killed on reset and never reused.
    bool ShouldKillTween() const { return _shouldKillTween; }

protected:
    CustomTweenAnimation() = default;

    void Awake() override;
    void OnEnable() override;

    // Puts the element's animated property at the start value (what ResetAnimation sets).
    virtual void setStartValue(engine::RectTransform& element) = 0;
    // What PlayAnimation sets: the start value unless a component says otherwise.
    virtual void setPlayValue(engine::RectTransform& element) { setStartValue(element); }
    // A new tween of the property with its delay and loops; the base adds the easing and the
    // completion callback.
    virtual engine::Tween buildTween(engine::TweenManager& tweens, engine::RectTransform& element) = 0;

    // A tween callback that invokes one of this component's bound lists while it lives.
    std::function<void()> announcing(engine::BoundEvent CustomTweenAnimation::*list);
    // The delay and loop count of the components whose delay is whole seconds: loops apply only
    // with `loop`, counted as the tween manager counts them (below 0 endless, 0 once).
    static engine::Tween withLoops(engine::Tween tween, bool loop, int loopsCount, int delaySeconds);

    // The fields and operations every tween component shares, registered by each one's Reflect.
    template <class T>
    static void reflectTweenAnimation(engine::TypeBuilder<T>& t) {
        t.template field<&T::_uIElement>("_uIElement")
            .template field<&T::_shouldKillTween>("ShouldKillTween")
            .template op<&T::PlayAnimation>("PlayAnimation")
            .template op<&T::ResetAnimation>("ResetAnimation")
            .template op<&T::RestartAnimation>("RestartAnimation");
    }

    engine::Ref<engine::RectTransform> _uIElement;
    engine::Tween _currentTween;
    bool _shouldKillTween = false;
    bool _playOnStart = false;
    float _duration = 0;  // seconds of one run, without the delay
    engine::Ease _effect = engine::Ease::Linear;
    engine::BoundEvent _onStart;
    engine::BoundEvent _onCompletion;

private:
    bool keepsTween() const { return _currentTween.isAlive() && !_shouldKillTween; }
};

}  // namespace UI::AnimationsHandlers
