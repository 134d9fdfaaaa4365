#pragma once
// Puts a list of tween components back at their start values in one call.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace UI::AnimationsHandlers {

class ResetUI final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ResetUI>& t);

    // ResetAnimation of every component of the list, in order; empty entries are skipped.
    void ResetAnims();

protected:
    // Says once which entries of the list are empty.
    void Awake() override;

private:
    std::vector<engine::Ref<CustomTweenAnimation>> _animations;
};

}  // namespace UI::AnimationsHandlers
