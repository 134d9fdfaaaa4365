#include "app/replay/replay_recorder.hpp"

#include "app/replay/run_start.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

namespace {
// Room for the presses of a run a few hours long, made before play so that a press in flight
// allocates nothing.
constexpr std::size_t kPressesOfALongRun = 1 << 14;
}  // namespace

ReplayRecorder::ReplayRecorder(engine::Runtime& runtime, const engine::SimulatedAdNetwork& ads, Replay start,
                               bool wholeSitting)
    : runtime_(runtime), ads_(ads), start_(std::move(start)) {
    if (wholeSitting) sitting_ = std::make_unique<PressJournal>();
    runPresses_.reserve(kPressesOfALongRun);
    // After every pilot and script, before anyone reads the pointer.
    pressHook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kInputOverrides + 50, "replay recorder",
                                  [this] { record(); });
    startHook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders, "run start", [this] { takeStart(); });
    connections_ = {ScoreManager::OnScoreChange(runtime_).connect<&ReplayRecorder::onScore>(this),
                    CharacterController::OnCharacterInPlace(runtime_).connect<&ReplayRecorder::onInPlace>(this),
                    ObstacleInteraction::OnCollision(runtime_).connect<&ReplayRecorder::cut>(this),
                    DailyCourse::OnDealt(runtime_).connect<&ReplayRecorder::onDealt>(this),
                    DailyCourse::OnLeft(runtime_).connect<&ReplayRecorder::onLeft>(this)};
    if (auto* lifecycle = runtime_.service<engine::AppLifecycle>()) {
        appState_ = lifecycle->changed().connect<&ReplayRecorder::onAppState>(this);
    }
}

void ReplayRecorder::record() {
    const engine::Input& input = runtime_.input();
    const long frame = long(runtime_.time().frameCount());
    const engine::Vec2 at = input.pointerPosition();
    if (input.primaryDown()) add({frame, true, at.x, at.y});
    // A full-screen card takes the pointer from under a press and leaves no release: the replay lets
    // go at the frame the hold was seen gone.
    if (input.primaryUp() || (held_ && !input.primaryHeld() && !input.primaryDown())) add({frame, false, at.x, at.y});
    held_ = input.primaryHeld();
}

void ReplayRecorder::add(const ReplayPress& press) {
    if (sitting_) sitting_->add(press);
    if (runFrame_ < 0 || press.frame <= runFrame_) return;
    // A release of a press from before the run is not the run's.
    if (!press.down && !runHeld_) return;
    runHeld_ = press.down;
    runPresses_.push_back({press.frame - runFrame_, press.down, press.x, press.y});
}

void ReplayRecorder::onScore(int score) {
    best_ = score > best_ ? score : best_;
    // A reset announces 0 even when the score was 0: the next run is a new one, not a revive.
    if (score == 0) {
        if (runFrame_ >= 0) cut();
        runFrame_ = -1;
    }
    score_ = score;
}

void ReplayRecorder::onInPlace() {
    if (runFrame_ >= 0 || daily_) return;  // a revive goes on with its run
    runFrame_ = long(runtime_.time().frameCount());
    runPresses_.clear();
    runHeld_ = false;
    takingStart_ = true;
}

// At the end of the frame the fish came in place, when every part of the game has had its say.
void ReplayRecorder::takeStart() {
    if (!takingStart_) return;
    takingStart_ = false;
    runStart_ = takeRunStart(runtime_, ads_);
    // The stored values the run reads are those of its start: deaths and bests change them.
    runSettings_.clear();
    for (const std::string& key : Replay::settingKeys()) {
        if (runtime_.settings().hasKey(key)) runSettings_.emplace_back(key, runtime_.settings().getInt(key));
    }
}

void ReplayRecorder::onAppState(engine::AppState state) {
    if (state == engine::AppState::Background) cut();
}

void ReplayRecorder::cut() {
    if (!cut_) return;
    if (const auto r = run()) cut_(*r);
}

void ReplayRecorder::onDealt(std::chrono::year_month_day date) {
    start_.dailies.push_back({long(runtime_.time().frameCount()), date});
    // The day's course is another course from here on: its runs are none of the normal ones.
    daily_ = true;
    runFrame_ = -1;
}

// Back on the title the day's course is over: the runs after it are normal ones again (each run
// keeps its own start, the random source's state included, so it replays alone).
void ReplayRecorder::onLeft() { daily_ = false; }

Replay ReplayRecorder::replay() const {
    if (!sitting_) throw ReplayError("the sitting was not recorded");
    Replay r = start_;
    r.presses = sitting_->presses();
    r.frames = long(runtime_.time().frameCount());
    r.score = best_;
    return r;
}

std::optional<Replay> ReplayRecorder::run() const {
    const long frames = long(runtime_.time().frameCount()) - runFrame_;
    if (runFrame_ < 0 || takingStart_ || frames <= 0) return std::nullopt;
    Replay r = start_;
    r.dailies.clear();
    r.runStart = runStart_;
    r.presses = runPresses_;
    r.frames = frames;
    r.score = score_;
    r.settings = runSettings_;
    return r;
}

}  // namespace reefrun
