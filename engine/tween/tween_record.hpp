#pragma once
// What the manager keeps for one tween.

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"
#include "engine/tween/playback.hpp"
#include "engine/core/slot_table.hpp"
#include "engine/tween/tween_driver.hpp"

namespace engine {

struct TweenRecord {
    Playback playback;
    float duration = 0;  // seconds of one loop
    Ease ease = Ease::OutQuad;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    TweenDriver driver;
    SlotId sequence;  // the sequence that took this tween in, if any

    // Loops as run: endless inside a sequence plays once, so the sequence can go on.
    int effectiveLoops() const { return loops < 0 && sequence ? 1 : loops; }
    bool endless() const { return effectiveLoops() < 0; }
    // Seconds from the start of the run (delay included) to its completion; finite runs only.
    double runEnd() const { return double(playback.delay) + double(duration) * double(effectiveLoops()); }
};

}  // namespace engine
