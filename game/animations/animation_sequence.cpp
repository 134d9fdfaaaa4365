/*
 * Turns calls by name, for the first entry or for the whole list into plays of the AnimSequence
 * records held here. Awake walks the nested lists once to report empty references. Each play
 * passes this component as owner, which ends the completion announcements when it is gone. The
 * records must stay in place in the vector while a timeline runs, because its completion callback
 * points at its record.
 */
#include "game/animations/animation_sequence.hpp"

#include <stdexcept>

namespace UI::AnimationsHandlers {

namespace {

// Adds an index to a path used in messages: "_animationSequences" with index 2 becomes
// "_animationSequences[2]".
std::string at(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

}  // namespace

void AnimationSequence::Reflect(engine::TypeBuilder<AnimationSequence>& t) {
    t.field<&AnimationSequence::_animationSequences>("_animationSequences")
        .op<&AnimationSequence::PlayASequence>("PlayASequence")
        .op<&AnimationSequence::PlaySequence>("PlaySequence")
        .op<&AnimationSequence::PlayAllSequencesSequentially>("PlayAllSequencesSequentially");
}

void AnimationSequence::Awake() {
    for (std::size_t s = 0; s < _animationSequences.size(); ++s) {
        const std::vector<AnimChain>& chains = _animationSequences[s]._animations;
        for (std::size_t c = 0; c < chains.size(); ++c) {
            // For the second chain of the first sequence this gives
            // "_animationSequences[0]._animations[1]"; the checks below append the field name, so
            // a report points at the exact entry.
            const std::string chain = at(at("_animationSequences", s) + "._animations", c);
            for (std::size_t i = 0; i < chains[c]._animationsAtStart.size(); ++i) {
                checkReference(chains[c]._animationsAtStart[i], at(chain + "._animationsAtStart", i));
            }
            checkReference(chains[c]._customTweenAnimation, chain + "._customTweenAnimation");
            for (std::size_t i = 0; i < chains[c]._animationsAtEnd.size(); ++i) {
                checkReference(chains[c]._animationsAtEnd[i], at(chain + "._animationsAtEnd", i));
            }
        }
    }
}

void AnimationSequence::PlayASequence(const std::string& sequenceName) {
    if (AnimSequence* sequence = GetSequence(sequenceName)) sequence->PlaySequence(*this);
}

void AnimationSequence::PlaySequence() {
    // front() on an empty vector is undefined behaviour, so the empty list is refused before it is
    // reached.
    if (_animationSequences.empty()) {
        throw std::out_of_range("_animationSequences: PlaySequence plays the first sequence, and the list is empty");
    }
    _animationSequences.front().PlaySequence(*this);
}

void AnimationSequence::PlayAllSequencesSequentially() {
    for (AnimSequence& sequence : _animationSequences) sequence.PlaySequence(*this);
}

// Returns a pointer into the vector, good only until the list is changed, or null when no name
// matches. Of duplicate names the earliest entry wins.
AnimSequence* AnimationSequence::GetSequence(std::string_view sequenceName) {
    for (AnimSequence& sequence : _animationSequences) {
        if (sequence._sequenceName == sequenceName) return &sequence;
    }
    return nullptr;
}

}  // namespace UI::AnimationsHandlers
