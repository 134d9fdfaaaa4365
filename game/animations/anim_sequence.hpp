#pragma once
// A named sequence: its chains' tween components one after another on one timeline of the tween
// manager, in chain order (each chain's start list, its main component, its end list), each
// component's own delay as the gap before it.
//
// Building asks every component for its tween as a play would (ResetAnimation, then Animation(),
// so their _onStart runs during the build, in timeline order). Playing announces
// OnSequenceStarted first; a kept timeline (_shouldKill off) is then restarted as it is, anything
// else builds a new one that plays by itself and, on completion, runs the play's completion
// action and then OnSequenceCompleted. With _shouldKill the timeline dies at its completion, and a
// play while one still runs builds a second one beside it. A timeline the tween manager has
// already killed counts as none. Empty entries and chains without a main component are skipped.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/bound_event.hpp"
#include "engine/core/record_builder.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_sequence.hpp"
#include "game/animations/anim_chain.hpp"

namespace engine {
class Component;
class TweenManager;
}  // namespace engine

namespace UI::AnimationsHandlers {

class AnimSequence {
public:
    static void Reflect(engine::RecordBuilder<AnimSequence>& r) {
        r.field<&AnimSequence::_sequenceName>("_sequenceName")
            .field<&AnimSequence::_shouldKill>("_shouldKill")
            .field<&AnimSequence::_animations>("_animations")
            .field<&AnimSequence::OnSequenceStarted>("OnSequenceStarted")
            .field<&AnimSequence::OnSequenceCompleted>("OnSequenceCompleted");
    }

    // A new timeline from the chains, in place of the one held (which is not killed).
    void SetSequence(engine::TweenManager& tweens);
    // `owner` holds this record: its runtime's tween manager plays the timeline, and the completion
    // is announced only while it lives.
    void PlaySequence(engine::Component& owner, std::function<void()> OnComplete = {});

    std::string _sequenceName;
    bool _shouldKill = false;
    std::vector<AnimChain> _animations;
    engine::BoundEvent OnSequenceStarted;
    engine::BoundEvent OnSequenceCompleted;

private:
    void append(const engine::Ref<CustomTweenAnimation>& animation);

    engine::TweenSequence _sequence;
};

}  // namespace UI::AnimationsHandlers
