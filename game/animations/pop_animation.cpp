/*
 * Writes _resetTo as the local scale and builds the tween towards one value on all three axes: an
 * _endValue of 1 means (1, 1, 1).
 */
#include "game/animations/pop_animation.hpp"

#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void PopAnimation::setStartValue(engine::RectTransform& element) { element.setLocalScale(_resetTo); }

engine::Tween PopAnimation::buildTween(engine::TweenManager& tweens, engine::RectTransform& element) {
    return tweens.localScale(element.transform(), {_endValue, _endValue, _endValue}, _duration).setDelay(_delay);
}

}  // namespace UI::AnimationsHandlers
