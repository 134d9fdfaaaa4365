#pragma once
// Records a run as it is played: every press and release of the primary pointer by frame, after
// the pilots laid theirs over the platform's, the date of every daily course dealt, and the best
// score reached.

#include "app/replay/press_journal.hpp"
#include "app/replay/replay.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class ReplayRecorder {
public:
    // `start` says what the run began with; presses, frames and score are filled in as it goes.
    ReplayRecorder(engine::Runtime& runtime, Replay start);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The run so far, up to this frame. Throws ReplayError when its presses were lost.
    Replay replay() const;
    int bestScore() const { return best_; }

private:
    void record();
    void onScore(int score) { best_ = score > best_ ? score : best_; }
    void onDealt(std::chrono::year_month_day date);

    engine::Runtime& runtime_;
    Replay replay_;  // the start; the presses go to the journal
    PressJournal presses_;
    int best_ = 0;
    bool held_ = false;  // the pointer, as the last frame left it
    int hook_ = 0;
};

}  // namespace reefrun
