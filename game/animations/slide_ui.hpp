#pragma once
// Slides an interface element's anchored position from _from to _to after _delay seconds, once;
// written in whole units when _snapping.

#include "engine/core/math.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

class SlideUI final : public CustomTweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<SlideUI>& t);

protected:
    void setStartValue(engine::RectTransform& element) override;
    engine::Tween buildTween(engine::TweenManager& tweens, engine::RectTransform& element) override;

private:
    float _delay = 0;  // seconds
    bool _snapping = false;
    engine::Vec2 _to{};
    engine::Vec2 _from{};
};

}  // namespace UI::AnimationsHandlers
