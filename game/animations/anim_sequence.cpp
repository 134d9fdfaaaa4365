/*
 * Flattens a list of chains into one timeline and plays it. PlaySequence either restarts the live
 * timeline or has SetSequence build another, and append readies each component before its tween is
 * added.
 */
#include "game/animations/anim_sequence.hpp"

#include <utility>

#include "engine/core/component.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace UI::AnimationsHandlers {

void AnimSequence::SetSequence(engine::TweenManager& tweens) {
    _sequence = tweens.sequence();
    // A chain with start list A, B, main component C and end list D adds A, B, C, D, and the next
    // chain follows D.
    for (const AnimChain& chain : _animations) {
        for (const auto& animation : chain._animationsAtStart) append(animation);
        append(chain._customTweenAnimation);
        for (const auto& animation : chain._animationsAtEnd) append(animation);
    }
    _sequence.setAutoKill(_shouldKill);
}

void AnimSequence::append(const engine::Ref<CustomTweenAnimation>& animation) {
    CustomTweenAnimation* component = animation.get();
    if (!component) return;
    // The reset must come before Animation(): with ShouldKillTween it kills the old tween, so a
    // new one is built for this timeline.
    component->ResetAnimation();
    _sequence.append(component->Animation());
}

void AnimSequence::PlaySequence(engine::Component& owner, std::function<void()> OnComplete) {
    OnSequenceStarted.invoke(owner);
    if (!_shouldKill && _sequence.isAlive()) {
        _sequence.restart();
        return;
    }
    SetSequence(engine::tweenManagerOf(owner.runtime()));
    // The records of a component never move while it lives.
    _sequence.onComplete([holder = engine::Ref<engine::Component>(&owner), this, done = std::move(OnComplete)] {
        // The record lives inside its owner, so the owner is tested before anything is read
        // through `this`.
        if (!holder) return;
        if (done) done();
        OnSequenceCompleted.invoke(*holder);
    });
}

}  // namespace UI::AnimationsHandlers
