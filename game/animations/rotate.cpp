/*
 * Supplies the start rotation and the rotation tween to the base class. Reset and play write the
 * same angles in different spaces, while the tween works on the local rotation.
 */
#include "game/animations/rotate.hpp"

#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void Rotate::Reflect(engine::TypeBuilder<Rotate>& t) {
    reflectTweenAnimation(t);
    t.field<&Rotate::_playOnStart>("_playOnStart")
        .field<&Rotate::_loop>("_loop")
        .field<&Rotate::_loopsCount>("_loopsCount")
        .field<&Rotate::_delayAmount>("_delayAmount")
        .field<&Rotate::_duration>("_duration")
        .field<&Rotate::_effect>("_effect")
        .field<&Rotate::_rotateMode>("_rotateMode")
        .field<&Rotate::_to>("_to")
        .field<&Rotate::_from>("_from")
        .field<&Rotate::_onStart>("_onStart")
        .field<&Rotate::_onCompletion>("_onCompletion");
}

void Rotate::setStartValue(engine::RectTransform& element) { element.setRotation(engine::Quat::euler(_from)); }

// Matches the space of the tween. Under a parent turned 90 degrees about Z, a _from of zero leaves
// the element at 90 degrees in the world here, but at 0 after setStartValue.
void Rotate::setPlayValue(engine::RectTransform& element) { element.setLocalRotation(engine::Quat::euler(_from)); }

engine::Tween Rotate::buildTween(engine::TweenManager& tweens, engine::RectTransform& element) {
    // _to is passed as Euler angles because a quaternion describes the same orientation for 0 and
    // 360 degrees.
    return withLoops(tweens.localRotation(element.transform(), _to, _duration, _rotateMode), _loop, _loopsCount,
                     _delayAmount);
}

}  // namespace UI::AnimationsHandlers
