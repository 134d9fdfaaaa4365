#pragma once
// Records what is played: every press and release of the primary pointer by frame, after the pilots
// laid theirs over the platform's, the date of every daily course dealt and the best score reached.
// It keeps the run being played as a replay of that run alone: from the frame its fish is in place
// (a run starts at score 0; a revive goes on with it), where it started and its presses. The whole
// sitting is kept too when asked for (--record), its presses in a temporary file.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/replay/press_journal.hpp"
#include "app/replay/replay.hpp"
#include "engine/backend/app_state.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
class SimulatedAdNetwork;
}  // namespace engine

namespace reefrun {

class ReplayRecorder {
public:
    // `start` says what the sitting began with; presses, frames and score are filled in as it goes.
    ReplayRecorder(engine::Runtime& runtime, const engine::SimulatedAdNetwork& ads, Replay start, bool wholeSitting);
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The sitting so far, up to this frame. Throws ReplayError when its presses were lost or the
    // sitting was not asked for.
    Replay replay() const;
    // The run being played, up to this frame; none before the first run starts or on a daily course.
    std::optional<Replay> run() const;
    int bestScore() const { return best_; }
    // Called at every death, when the game goes to the background and at the end of the sitting,
    // with the run as it is then.
    void onRunCut(std::function<void(const Replay& run)> handler) { cut_ = std::move(handler); }
    // The end of the sitting: the run as it stands is cut.
    void finish() { cut(); }

private:
    void record();
    void takeStart();
    void add(const ReplayPress& press);
    void onScore(int score);
    void onInPlace();
    void cut();
    void onAppState(engine::AppState state);
    void onDealt(std::chrono::year_month_day date);
    void onLeft();

    engine::Runtime& runtime_;
    const engine::SimulatedAdNetwork& ads_;
    Replay start_;  // the sitting's start; its presses go to the journal
    std::unique_ptr<PressJournal> sitting_;
    std::function<void(const Replay&)> cut_;
    int best_ = 0;
    int score_ = 0;
    bool held_ = false;  // the pointer, as the last frame left it
    bool daily_ = false;
    // The run being played: the frame its fish was in place, where it started, its presses.
    long runFrame_ = -1;
    bool takingStart_ = false;
    ReplayRunStart runStart_;
    std::vector<std::pair<std::string, int>> runSettings_;
    std::vector<ReplayPress> runPresses_;
    bool runHeld_ = false;
    engine::ScopedHandle pressHook_;
    engine::ScopedHandle startHook_;
    std::array<engine::ScopedHandle, 5> connections_;
    engine::ScopedHandle appState_;
};

}  // namespace reefrun
