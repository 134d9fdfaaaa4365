#include "app/replay/ghost_run.hpp"

#include <exception>
#include <string>
#include <utility>

#include "app/replay/replay.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

namespace {

// A run lasts from a start at score 0 to the reset of its score: its revives are part of it. Its
// flight is the fish taken at the end of each frame from that start to its first death, where the
// live game's ghost shows it.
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

    int bestScore() const { return bestScore_; }
    // The best run's flight; a run still going counts with the score it has.
    std::vector<GhostPose> best() {
        over();
        return std::move(best_);
    }

private:
    void begin() {
        if (score_ > 0) return;  // a revive
        over();
        running_ = true;
        fish_ = runtime_.findObjectOfType<CharacterController>();
        flight_.clear();
    }
    void take() {
        if (!fish_) return;
        const engine::Transform& t = fish_->transform();
        flight_.push_back({t.position().y, t.localRotation().eulerAngles().z});
    }
    void died() { fish_.reset(); }
    void onScore(int score) {
        if (score == 0) over();
        score_ = score;
    }
    void over() {
        died();
        if (!running_) return;
        running_ = false;
        if (score_ <= bestScore_) return;
        bestScore_ = score_;
        best_ = flight_;
    }

    engine::Runtime& runtime_;
    int hook_ = 0;
    bool running_ = false;
    engine::Ref<CharacterController> fish_;  // empty but from a run's start to its first death
    std::vector<GhostPose> flight_;
    std::vector<GhostPose> best_;
    int score_ = 0;
    int bestScore_ = -1;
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
        GameSession ghost(o, assetRoot);
        ghost.runtime().log().setEcho(false);
        RunFollower follower(ghost.runtime());
        // The run that made the kept score is the best; nothing after it can beat it.
        for (long frame = 0; frame < replay.frames && follower.bestScore() < replay.score; ++frame) {
            ghost.runtime().runFrames(1);
        }
        std::vector<GhostPose> flight = follower.best();
        if (follower.bestScore() != replay.score) {
            log.warning("no ghost: the best run " + replayFile.string() + " went another way (best score " +
                        std::to_string(follower.bestScore()) + ", recorded " + std::to_string(replay.score) + ")");
            return {};
        }
        return {replay.fps, std::move(flight)};
    } catch (const std::exception& e) {
        log.warning(std::string("no ghost: ") + e.what());
        return {};
    }
}

}  // namespace reefrun
