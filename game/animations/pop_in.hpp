#pragma once
// Scales an interface element from _resetTo to _endValue: the usual entrance of a logo or a panel.

#include "game/animations/pop_animation.hpp"

namespace UI::AnimationsHandlers {

class PopIn final : public PopAnimation {
public:
    PopIn() : PopAnimation(0) {}
};

}  // namespace UI::AnimationsHandlers
