/*
 * Runs the common life of a tween component: finding its element, then playing, resetting and
 * building its tween. New tweens come from Animation(), which calls the subclass's buildTween and
 * adds easing and the completion callback. Whether the kept tween is reused depends on
 * _currentTween being alive and _shouldKillTween being off.
 */
#include "game/animations/custom_tween_animation.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void CustomTweenAnimation::Awake() {
    // An element set in the scene wins; the object's own RectTransform is only the fallback.
    if (!_uIElement) _uIElement = gameObject().getComponent<engine::RectTransform>();
    checkReference(_uIElement, "_uIElement");
}

void CustomTweenAnimation::OnEnable() {
    if (_playOnStart) _currentTween = Animation();
}

void CustomTweenAnimation::PlayAnimation() {
    engine::RectTransform* element = _uIElement.get();
    if (!element) return;
    setPlayValue(*element);
    if (keepsTween()) {
        // This path bypasses Animation(), so the start is announced here; the path below leaves it
        // to Animation() and thus announces it once too.
        _onStart.invoke(*this);
        _currentTween.restart();
        return;
    }
    _currentTween = Animation();
    // With the flag off, the tween outlives its completion and the next play can restart it.
    _currentTween.setAutoKill(_shouldKillTween);
}

void CustomTweenAnimation::RestartAnimation() {
    ResetAnimation();
    PlayAnimation();
}

void CustomTweenAnimation::ResetAnimation() {
    engine::RectTransform* element = _uIElement.get();
    if (!element) return;
    if (_shouldKillTween) _currentTween.kill();
    else _currentTween.pause();
    setStartValue(*element);
}

engine::Tween CustomTweenAnimation::Animation() {
    if (!_uIElement) return {};
    _onStart.invoke(*this);
    if (keepsTween()) return _currentTween;
    // The announcement may have destroyed the element.
    engine::RectTransform* element = _uIElement.get();
    if (!element) return {};
    return buildTween(engine::tweenManagerOf(runtime()), *element)
        .setEase(_effect)
        .onComplete(announcing(&CustomTweenAnimation::_onCompletion));
}

std::function<void()> CustomTweenAnimation::announcing(engine::BoundEvent CustomTweenAnimation::*list) {
    // The tween may outlast the component, so the callback holds a Ref and does nothing once the
    // component is gone.
    return [self = engine::Ref<CustomTweenAnimation>(this), list] {
        if (CustomTweenAnimation* animation = self.get()) (animation->*list).invoke(*animation);
    };
}

engine::Tween CustomTweenAnimation::withLoops(engine::Tween tween, bool loop, int loopsCount, int delaySeconds) {
    // With `loop` off, a loop count left in the fields has no effect.
    if (loop) tween.setLoops(loopsCount);
    return tween.setDelay(float(delaySeconds));
}

}  // namespace UI::AnimationsHandlers
