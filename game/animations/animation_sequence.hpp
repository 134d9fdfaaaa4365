#pragma once
// Plays named sequences of tween components (see AnimSequence): by exact name, the first of the
// list, or all of them at once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_builder.hpp"
#include "game/animations/anim_sequence.hpp"

namespace UI::AnimationsHandlers {

class AnimationSequence final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AnimationSequence>& t);

    // The first sequence whose name is exactly `sequenceName` (case counts); none, nothing.
    void PlayASequence(const std::string& sequenceName);
    // The first sequence of the list; throws std::out_of_range naming _animationSequences when
    // the list is empty (a bound list logs it and goes on).
    void PlaySequence();
    // Every sequence, in list order, all started in this call: they run at the same time.
    void PlayAllSequencesSequentially();

    std::vector<AnimSequence> _animationSequences;

protected:
    // Says once which entries of the lists are empty.
    void Awake() override;

private:
    AnimSequence* GetSequence(std::string_view sequenceName);
};

}  // namespace UI::AnimationsHandlers
