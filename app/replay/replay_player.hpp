#pragma once
// Plays a recorded run's presses back at their frames, in place of the player's (in a window the
// pointer's own presses of those frames are dropped), scaled to the view's size, and deals each
// daily course on the day it was recorded. A run recorded alone is started with a tap on the title;
// at the end of the frame its fish is in place the game is set to where the run started, and its
// frames count from there.

#include <cstddef>
#include <string>

#include "app/replay/replay.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
class SimulatedAdNetwork;
}  // namespace engine

namespace reefrun {

class ReplayPlayer {
public:
    ReplayPlayer(engine::Runtime& runtime, engine::SimulatedAdNetwork& ads, const Replay& replay, engine::Vec2 viewSize);
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // True once every frame of the replay has been played. A run alone then asks the game to quit.
    bool done() const;
    // What stopped a run from starting where it was recorded; empty while all is well.
    const std::string& error() const { return error_; }

private:
    void play();
    void startRun();
    void onInPlace();
    void endOfFrame();

    engine::Runtime& runtime_;
    engine::SimulatedAdNetwork& ads_;
    const Replay& replay_;
    engine::Vec2 view_;
    engine::Vec2 scale_;
    std::size_t next_ = 0;
    std::size_t nextDaily_ = 0;
    bool held_ = false;
    // A run alone: the frame its fish came in place (0 for a sitting, which counts from its launch).
    long origin_ = 0;
    bool inPlace_ = false;
    bool giving_ = false;
    std::string error_;
    engine::ScopedHandle hook_;
    engine::ScopedHandle startHook_;
    engine::ScopedHandle comesInPlace_;
};

}  // namespace reefrun
