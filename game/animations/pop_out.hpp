#pragma once
// The same scale as PopIn, which announces _onStart twice: when Animation() runs and again when
// the tween itself starts playing, after its delay (and after the delay of every restart).

#include "game/animations/pop_animation.hpp"

namespace UI::AnimationsHandlers {

class PopOut final : public PopAnimation {
public:
    PopOut() : PopAnimation(1) {}

    // A reused tween gets both callbacks back, in place of the ones it had.
    engine::Tween Animation() override;
};

}  // namespace UI::AnimationsHandlers
