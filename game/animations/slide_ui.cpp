/*
 * Puts an interface element at _from and builds the tween that moves its anchored position to _to.
 */
#include "game/animations/slide_ui.hpp"

#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void SlideUI::Reflect(engine::TypeBuilder<SlideUI>& t) {
    reflectTweenAnimation(t);
    t.field<&SlideUI::_playOnStart>("_playOnStart")
        .field<&SlideUI::_duration>("_duration")
        .field<&SlideUI::_delay>("_delay")
        .field<&SlideUI::_snapping>("_snapping")
        .field<&SlideUI::_effect>("_effect")
        .field<&SlideUI::_to>("_to")
        .field<&SlideUI::_from>("_from")
        .field<&SlideUI::_onStart>("_onStart")
        .field<&SlideUI::_onCompletion>("_onCompletion");
}

void SlideUI::setStartValue(engine::RectTransform& element) { element.setAnchoredPosition(_from); }

engine::Tween SlideUI::buildTween(engine::TweenManager& tweens, engine::RectTransform& element) {
    // The tween is given only the end point, not _from, so the slide covers the whole way only
    // when setStartValue has placed the element beforehand.
    return tweens.anchoredPosition(element, _to, _duration, _snapping).setDelay(_delay);
}

}  // namespace UI::AnimationsHandlers
