#pragma once
// The ease the game's glides, slides and turns share: each frame moves a growing share of the way
// that is left, the share being the elapsed part of the whole time, so a move starts at rest and
// eases out. Each step starts from where the last one left off, so a move that runs out of time
// stops short of its target unless the step snaps it there.

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace HelperClasses {

// Whether the move still steps in a frame whose elapsed time is exactly its whole time.
enum class LastStep { BeforeTheEnd, AtTheEnd };

// Calls `step(share)` once a frame, from the frame it is awaited in, with the elapsed part of
// `seconds` of scaled time (0 at first, at most 1; 1 for a move of no time); ends when `step`
// returns true (arrived) or the time is up. `step` lives in the routine's frame, so a move
// allocates nothing of its own.
template <class Step>
engine::Routine MoveByGrowingShare(const engine::Time& time, float seconds, LastStep last, Step step) {
    float elapsed = 0;
    while (last == LastStep::AtTheEnd ? elapsed <= seconds : elapsed < seconds) {
        if (step(seconds > 0 ? engine::clamp01(elapsed / seconds) : 1.0f)) co_return;
        elapsed += time.deltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace HelperClasses
