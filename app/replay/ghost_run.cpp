#include "app/replay/ghost_run.hpp"

#include <exception>
#include <string>
#include <utility>

#include "app/replay/replay.hpp"
#include "app/replay/replay_session.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

namespace {

// The kept run is the replay's only one: its flight is the fish taken at the end of each frame
// from the frame it came in place to its first death, where the live game's ghost shows it.
class RunFollower {
public:
    explicit RunFollower(engine::Runtime& runtime) : runtime_(runtime) {
        hook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders, "ghost", [this] { take(); });
        CharacterController::OnCharacterInPlace(runtime_).add(engine::Delegate<>::bind<&RunFollower::begin>(this));
        ObstacleInteraction::OnCollision(runtime_).add(engine::Delegate<>::bind<&RunFollower::died>(this));
        ScoreManager::OnScoreChange(runtime_).add(engine::Delegate<int>::bind<&RunFollower::onScore>(this));
    }
    ~RunFollower() {
        ScoreManager::OnScoreChange(runtime_).remove(engine::Delegate<int>::bind<&RunFollower::onScore>(this));
        ObstacleInteraction::OnCollision(runtime_).remove(engine::Delegate<>::bind<&RunFollower::died>(this));
        CharacterController::OnCharacterInPlace(runtime_).remove(engine::Delegate<>::bind<&RunFollower::begin>(this));
        runtime_.removeHook(hook_);
    }
    RunFollower(const RunFollower&) = delete;
    RunFollower& operator=(const RunFollower&) = delete;

    int score() const { return score_; }
    std::vector<GhostPose> flight() { return std::move(flight_); }

private:
    void begin() {
        if (started_) return;  // a revive
        started_ = true;
        fish_ = runtime_.findObjectOfType<CharacterController>();
    }
    void take() {
        if (!fish_) return;
        const engine::Transform& t = fish_->transform();
        flight_.push_back({t.position().y, t.localRotation().eulerAngles().z});
    }
    void died() { fish_.reset(); }
    void onScore(int score) { score_ = score > score_ ? score : score_; }

    engine::Runtime& runtime_;
    int hook_ = 0;
    bool started_ = false;
    engine::Ref<CharacterController> fish_;  // empty but from the run's start to its first death
    std::vector<GhostPose> flight_;
    int score_ = 0;
};

}  // namespace

GhostPath bestRunPath(const std::filesystem::path& replayFile, const std::filesystem::path& assetRoot, engine::Log& log) {
    if (!std::filesystem::exists(replayFile)) {
        log.info("no ghost yet: no best run is kept (" + replayFile.string() + ")");
        return {};
    }
    try {
        const Replay replay = Replay::read(replayFile);
        Options o;
        o.headless = true;
        o.fps = replay.fps;
        o.replay = replayFile.string();
        applyReplay(o, replay);
        GameSession ghost(o, assetRoot);
        ghost.runtime().log().setEcho(false);
        RunFollower follower(ghost.runtime());
        ghost.runtime().runFrames(int(*o.frames));  // the replay ends it after its last frame
        if (follower.score() != replay.score) {
            log.warning("no ghost: the best run " + replayFile.string() + " went another way (best score " +
                        std::to_string(follower.score()) + ", recorded " + std::to_string(replay.score) + ")");
            return {};
        }
        std::vector<GhostPose> flight = follower.flight();
        return {replay.fps, std::move(flight)};
    } catch (const std::exception& e) {
        log.warning(std::string("no ghost: ") + e.what());
        return {};
    }
}

}  // namespace reefrun
