#pragma once
// One chain of a sequence: a main tween component with components played before and after it.

#include <vector>

#include "engine/core/record_builder.hpp"
#include "engine/core/ref.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

struct AnimChain {
    static void Reflect(engine::RecordBuilder<AnimChain>& r) {
        r.field<&AnimChain::_animationsAtStart>("_animationsAtStart")
            .field<&AnimChain::_customTweenAnimation>("_customTweenAnimation")
            .field<&AnimChain::_animationsAtEnd>("_animationsAtEnd");
    }

    std::vector<engine::Ref<CustomTweenAnimation>> _animationsAtStart;
    engine::Ref<CustomTweenAnimation> _customTweenAnimation;
    std::vector<engine::Ref<CustomTweenAnimation>> _animationsAtEnd;
};

}  // namespace UI::AnimationsHandlers
