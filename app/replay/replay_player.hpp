#pragma once
// Plays a recorded run's presses back at their frames, in place of the player's (in a window the
// pointer's own presses of those frames are dropped), scaled to the view's size, and deals each
// daily course on the day it was recorded.

#include <cstddef>

#include "app/replay/replay.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class ReplayPlayer {
public:
    ReplayPlayer(engine::Runtime& runtime, const Replay& replay, engine::Vec2 viewSize);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

private:
    void play();

    engine::Runtime& runtime_;
    const Replay& replay_;
    engine::Vec2 scale_;
    std::size_t next_ = 0;
    std::size_t nextDaily_ = 0;
    bool held_ = false;
    int hook_ = 0;
};

}  // namespace reefrun
