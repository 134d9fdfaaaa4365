#pragma once
// Puts the game's own moments into the trace: the class-wide events (a run beginning, a contact, a
// passed obstacle, the score and the best, the sound switch) and each obstacle reaching its reset
// mark.

#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

class Obstacle;

namespace engine {
class Runtime;
}

namespace reefrun {

class TraceWriter;

class GameEventTrace {
public:
    GameEventTrace(engine::Runtime& runtime, TraceWriter& trace);
    ~GameEventTrace();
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
    std::vector<engine::Ref<Obstacle>> followed_;
    std::vector<Obstacle*> found_;
    int hook_ = 0;
};

}  // namespace reefrun
