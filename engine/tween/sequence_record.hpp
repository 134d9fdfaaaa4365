#pragma once
// What the manager keeps for one sequence: its children on one timeline, each in a window that
// begins where the one before ends. A child's own delay is the gap at the start of its window.

#include <cstddef>
#include <vector>

#include "engine/tween/playback.hpp"
#include "engine/core/slot_table.hpp"

namespace engine {

struct SequenceChild {
    SlotId tween;
    double begin = 0;  // seconds on the sequence's timeline (after its own delay)
    double length = 0; // the child's delay plus all its loops
};

struct SequenceRecord {
    Playback playback;
    std::vector<SequenceChild> children;
    double length = 0;
    std::size_t cursor = 0;  // the first child that has not completed in this run
};

}  // namespace engine
