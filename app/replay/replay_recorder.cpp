#include "app/replay/replay_recorder.hpp"

#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

ReplayRecorder::ReplayRecorder(engine::Runtime& runtime, Replay start) : runtime_(runtime), replay_(std::move(start)) {
    // After every pilot and script, before anyone reads the pointer.
    hook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kInputOverrides + 50, "replay recorder",
                             [this] { record(); });
    ScoreManager::OnScoreChange(runtime_).add(engine::Delegate<int>::bind<&ReplayRecorder::onScore>(this));
    DailyCourse::OnDealt(runtime_).add(engine::Delegate<std::chrono::year_month_day>::bind<&ReplayRecorder::onDealt>(this));
}

ReplayRecorder::~ReplayRecorder() {
    DailyCourse::OnDealt(runtime_).remove(engine::Delegate<std::chrono::year_month_day>::bind<&ReplayRecorder::onDealt>(this));
    ScoreManager::OnScoreChange(runtime_).remove(engine::Delegate<int>::bind<&ReplayRecorder::onScore>(this));
    runtime_.removeHook(hook_);
}

void ReplayRecorder::record() {
    const engine::Input& input = runtime_.input();
    const long frame = long(runtime_.time().frameCount());
    const engine::Vec2 at = input.pointerPosition();
    if (input.primaryDown()) presses_.add({frame, true, at.x, at.y});
    // A full-screen card takes the pointer from under a press and leaves no release: the replay lets
    // go at the frame the hold was seen gone.
    if (input.primaryUp() || (held_ && !input.primaryHeld() && !input.primaryDown())) presses_.add({frame, false, at.x, at.y});
    held_ = input.primaryHeld();
}

void ReplayRecorder::onDealt(std::chrono::year_month_day date) {
    replay_.dailies.push_back({long(runtime_.time().frameCount()), date});
}

Replay ReplayRecorder::replay() const {
    Replay r = replay_;
    r.presses = presses_.presses();
    r.frames = long(runtime_.time().frameCount());
    r.score = best_;
    return r;
}

}  // namespace reefrun
