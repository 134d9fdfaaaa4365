/*
 * Goes through its list at Awake to report empty entries by index, and again on each ResetAnims
 * call to reset the components.
 */
#include "game/animations/reset_ui.hpp"

#include <string>

namespace UI::AnimationsHandlers {

void ResetUI::Reflect(engine::TypeBuilder<ResetUI>& t) {
    t.field<&ResetUI::_animations>("_animations").op<&ResetUI::ResetAnims>("ResetAnims");
}

void ResetUI::Awake() {
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        checkReference(_animations[i], "_animations[" + std::to_string(i) + "]");
    }
}

void ResetUI::ResetAnims() {
    for (const auto& animation : _animations) {
        // The reference is resolved on every call, so a component destroyed since Awake is passed
        // over.
        if (CustomTweenAnimation* component = animation.get()) component->ResetAnimation();
    }
}

}  // namespace UI::AnimationsHandlers
