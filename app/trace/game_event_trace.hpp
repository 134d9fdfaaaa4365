#pragma once
// Puts the game's own moments into the trace: the class-wide events (a run beginning, a contact, a
// passed obstacle, the score and the best, the sound switch) and each obstacle reaching its reset
// mark.

#include <array>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"

class Obstacle;

namespace engine {
class Runtime;
}

namespace reefrun {

class TraceWriter;

class GameEventTrace {
public:
    GameEventTrace(engine::Runtime& runtime, TraceWriter& trace);
    GameEventTrace(const GameEventTrace&) = delete;
    GameEventTrace& operator=(const GameEventTrace&) = delete;

private:
    void onCharacterInPlace();
    void onCollision();
    void onTriggerExit();
    void onMusicToggled(bool on);
    void onScoreChange(int score);
    void onHighScoreChange(int highScore);
    void onResetMarkPassed(Obstacle& obstacle);
    // Obstacles are made at run time: listen to each one the first time it is seen.
    void followNewObstacles();

    engine::Runtime& runtime_;
    TraceWriter& trace_;
    struct Followed {
        engine::Ref<Obstacle> obstacle;
        engine::ScopedHandle resetMarkPassed;
    };
    std::vector<Followed> followed_;
    std::vector<Obstacle*> found_;
    engine::ScopedHandle hook_;
    std::array<engine::ScopedHandle, 6> connections_;
};

}  // namespace reefrun
