/*
 * Lets the base choose or build the tween, then sets both callbacks on whatever it returned.
 */
#include "game/animations/pop_out.hpp"

namespace UI::AnimationsHandlers {

engine::Tween PopOut::Animation() {
    return PopAnimation::Animation()
        .onStart(announcing(&PopOut::_onStart))
        .onComplete(announcing(&PopOut::_onCompletion));
}

}  // namespace UI::AnimationsHandlers
