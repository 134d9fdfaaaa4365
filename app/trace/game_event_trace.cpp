/*
 * Turns game events into lines of text for the trace writer. The class-wide events are connected
 * once in the constructor, while obstacles, which have an event each, are looked up at the end of
 * every frame and connected when first seen. The handlers only pass text on; the writer gathers it
 * until it next writes a line.
 */
#include "app/trace/game_event_trace.hpp"

#include <algorithm>
#include <string>

#include "app/trace/trace_writer.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game/menus/music_toggle.hpp"

namespace reefrun {

GameEventTrace::GameEventTrace(engine::Runtime& runtime, TraceWriter& trace) : runtime_(runtime), trace_(trace) {
    // The connections hold a plain pointer to this object, so their handles are kept as members
    // and go when it does; the class is not copyable for the same reason.
    connections_ = {CharacterController::OnCharacterInPlace(runtime_).connect<&GameEventTrace::onCharacterInPlace>(this),
                    ObstacleInteraction::OnCollision(runtime_).connect<&GameEventTrace::onCollision>(this),
                    ObstacleInteraction::OnTriggerExit(runtime_).connect<&GameEventTrace::onTriggerExit>(this),
                    UI::MusicToggle::OnMusicToggled(runtime_).connect<&GameEventTrace::onMusicToggled>(this),
                    ScoreManager::OnScoreChange(runtime_).connect<&GameEventTrace::onScoreChange>(this),
                    ScoreManager::OnHighScoreChange(runtime_).connect<&GameEventTrace::onHighScoreChange>(this)};
    // Runs after the trace writer's own hook, which is at kRecorders + 1. Connecting adds no
    // event, so the frame's line loses nothing by it.
    hook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders + 2, "game event trace",
                             [this] { followNewObstacles(); });
}

void GameEventTrace::onCharacterInPlace() { trace_.event("OnCharacterInPlace"); }
void GameEventTrace::onCollision() { trace_.event("OnCollision"); }
void GameEventTrace::onTriggerExit() { trace_.event("OnTriggerExit"); }
void GameEventTrace::onMusicToggled(bool on) { trace_.event(on ? "OnMusicToggled(true)" : "OnMusicToggled(false)"); }

void GameEventTrace::onScoreChange(int score) { trace_.event("OnScoreChange(" + std::to_string(score) + ")"); }
void GameEventTrace::onHighScoreChange(int highScore) {
    trace_.event("OnHighScoreChange(" + std::to_string(highScore) + ")");
}

void GameEventTrace::onResetMarkPassed(Obstacle& obstacle) {
    // Read when the event arrives, not at the end of the frame. std::to_string gives six decimals,
    // so 12.5 is traced as 12.500000.
    const engine::Vec3 at = obstacle.transform().position();
    // The generator listens first, so the obstacle already stands where it was placed again.
    trace_.event("OnResetMarkPassed(), placed again at x " + std::to_string(at.x) + ", y " + std::to_string(at.y));
}

void GameEventTrace::followNewObstacles() {
    // A member cleared each frame instead of a local vector, so its capacity is reused.
    found_.clear();
    runtime_.findObjectsOfType(found_);
    for (Obstacle* o : found_) {
        // Without this check an obstacle would be connected again every frame, and one passed mark
        // would be traced many times.
        const bool known =
            std::any_of(followed_.begin(), followed_.end(), [o](const Followed& f) { return f.obstacle.get() == o; });
        if (known) continue;
        // The handle is stored beside the obstacle it belongs to, which keeps the connection open
        // after this loop.
        followed_.push_back({engine::Ref<Obstacle>(o), o->OnResetMarkPassed().connect<&GameEventTrace::onResetMarkPassed>(this)});
    }
}

}  // namespace reefrun
