#include "game/gameplay/ghost_fish.hpp"

#include <cmath>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"

void GhostFish::Reflect(engine::TypeBuilder<GhostFish>& t) {
    t.field<&GhostFish::_fish>("_fish")
        .field<&GhostFish::_renderer>("_renderer")
        .field<&GhostFish::_score>("_score")
        .field<&GhostFish::_offsetX>("_offsetX")
        .op<&GhostFish::StopFlying>("StopFlying");
}

void GhostFish::SetPathSource(engine::Runtime& runtime, std::function<std::shared_ptr<const GhostPath>()> source) {
    runtime.local<Source>().path = std::move(source);
}

void GhostFish::Awake() {
    checkReference(_fish, "_fish");
    checkReference(_renderer, "_renderer");
    checkReference(_score, "_score");
    if (_renderer) _renderer->setEnabled(false);
}

void GhostFish::OnEnable() {
    _whileEnabled = {CharacterController::OnCharacterInPlace(runtime()).connect<&GhostFish::StartFlying>(this),
                     ObstacleInteraction::OnCollision(runtime()).connect<&GhostFish::StopFlying>(this),
                     DailyCourse::OnDealt(runtime()).connect<&GhostFish::DailyDealt>(this),
                     DailyCourse::OnLeft(runtime()).connect<&GhostFish::DailyLeft>(this)};
}

void GhostFish::OnDisable() {
    _whileEnabled = {};
    StopFlying();
}

// The best run's path is asked for when the player asks for the ghost (or the game starts with it
// on), never when a run begins: working it out takes a moment, even spread over frames.
void GhostFish::SetShown(bool shown) {
    _shown = shown;
    if (!shown) StopFlying();
    if (!shown || _asked) return;
    // Set before asking, and even when there is no source, so SetPathSource has to come before the
    // first SetShown(true).
    _asked = true;
    if (const auto& source = runtime().local<Source>().path) _path = source();
}

void GhostFish::DailyDealt(std::chrono::year_month_day) {
    // Nothing in this class clears it, so later runs go without the ghost too.
    _daily = true;
    StopFlying();
}

void GhostFish::DailyLeft() { _daily = false; }

void GhostFish::StartFlying() {
    StopFlying();
    if (!_shown || _daily || !_path || (_path->complete && _path->poses.empty()) || !_fish || !_renderer || !_score || _score->Score() > 0) return;
    startRoutine(_flyCo, Following());
}

void GhostFish::StopFlying() {
    if (_flyCo) stopRoutine(_flyCo);
    if (_renderer) _renderer->setEnabled(false);
}

// Game time, not frames: a paused run holds the ghost too, and a path flown at another frame rate
// is met at the same moment of its run.
engine::Routine GhostFish::Following() {
    double elapsed = 0;
    for (;;) {
        const auto frame = std::size_t(std::llround(elapsed * _path->fps));
        if (!_fish || !_renderer || (frame >= _path->poses.size() && _path->complete)) break;
        if (frame < _path->poses.size()) {
            const GhostPose& pose = _path->poses[frame];
            transform().setPosition({_fish->transform().position().x + _offsetX, pose.y, 0});
            transform().setLocalRotation(engine::Quat::euler(0, 0, pose.tilt));
        }
        // Not worked out this far yet: out of sight, and met again at the same moment of its run.
        _renderer->setEnabled(frame < _path->poses.size());
        elapsed += runtime().time().deltaTime();
        co_await engine::NextFrame{};
    }
    if (_renderer) _renderer->setEnabled(false);
}
