/*
 * Makes the tween components, their sequences and the records inside them known to the type
 * registry. A new tween component needs its own line here as well as a Reflect that lists its
 * fields.
 */
#include "game/animations/animation_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/animations/anim_chain.hpp"
#include "game/animations/anim_sequence.hpp"
#include "game/animations/animation_sequence.hpp"
#include "game/animations/pop_in.hpp"
#include "game/animations/pop_out.hpp"
#include "game/animations/reset_ui.hpp"
#include "game/animations/rotate.hpp"
#include "game/animations/shake_animation.hpp"
#include "game/animations/slide_ui.hpp"

namespace UI::AnimationsHandlers {

void registerAnimationTypes(engine::TypeRegistry& registry) {
    // The base is abstract and cannot be created, but chains and ResetUI hold references of this
    // type, so it is registered as an interface.
    registry.interface<CustomTweenAnimation>("CustomTweenAnimation");
    registry.component<PopIn>("PopIn");
    registry.component<PopOut>("PopOut");
    registry.component<Rotate>("Rotate");
    registry.component<ShakeRotation>("ShakeRotation");
    registry.component<ShakeScale>("ShakeScale");
    registry.component<SlideUI>("SlideUI");
    // Records are held by value inside components: AnimationSequence holds AnimSequence records,
    // and those hold AnimChain records.
    registry.record<AnimChain>("AnimChain");
    registry.record<AnimSequence>("AnimSequence");
    registry.component<AnimationSequence>("AnimationSequence");
    registry.component<ResetUI>("ResetUI");
}

}  // namespace UI::AnimationsHandlers
