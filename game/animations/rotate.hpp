#pragma once
// Turns an interface element from the Euler angles _from to _to (degrees) in _rotateMode, after
// _delayAmount whole seconds, with _loopsCount loops when _loop is set (below 0 endless, 0 once).
// ResetAnimation puts _from into the world rotation, PlayAnimation into the local one: under a
// rotated parent the two differ.

#include "engine/core/math.hpp"
#include "engine/tween/rotate_mode.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

class Rotate final : public CustomTweenAnimation {
public:
    static void Reflect(engine::TypeBuilder<Rotate>& t);

protected:
    void setStartValue(engine::RectTransform& element) override;
    void setPlayValue(engine::RectTransform& element) override;
    engine::Tween buildTween(engine::TweenManager& tweens, engine::RectTransform& element) override;

private:
    bool _loop = false;
    int _loopsCount = 0;
    int _delayAmount = 0;
    engine::RotateMode _rotateMode = engine::RotateMode::Fast;
    engine::Vec3 _to{};
    engine::Vec3 _from{};
};

}  // namespace UI::AnimationsHandlers
