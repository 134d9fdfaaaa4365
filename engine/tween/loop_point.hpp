#pragma once
// Where a tween stands within its loops at a given play time (seconds after its delay).

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"

namespace engine {

struct LoopPoint {
    float eased = 0;     // eased progress of the current loop toward its target
    int increments = 0;  // how many whole changes earlier loops added (Incremental only)
};

// The point at a play time inside the run. A tween of no length stands at its loop's end.
LoopPoint loopPointAt(double playTime, float duration, LoopType type, Ease ease);
// The point a run of `loops` loops (at least 1) ends on.
LoopPoint loopEndPoint(int loops, LoopType type);

}  // namespace engine
