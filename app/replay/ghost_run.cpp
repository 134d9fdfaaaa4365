#include "app/replay/ghost_run.hpp"

#include <array>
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
// Frames of the replay played at the end of each frame of the live game: under a millisecond.
constexpr int kFramesPerFrame = 120;
}  // namespace

// The kept run is the replay's only one: its flight is the fish taken at the end of each frame
// from the frame it came in place to its first death, where the live game's ghost shows it.
class RunFollower {
public:
    RunFollower(engine::Runtime& runtime, std::vector<GhostPose>& flight) : runtime_(runtime), flight_(flight) {
        hook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kRecorders, "ghost", [this] { take(); });
        connections_ = {CharacterController::OnCharacterInPlace(runtime_).connect<&RunFollower::begin>(this),
                        ObstacleInteraction::OnCollision(runtime_).connect<&RunFollower::died>(this),
                        ScoreManager::OnScoreChange(runtime_).connect<&RunFollower::onScore>(this)};
    }
    RunFollower(const RunFollower&) = delete;
    RunFollower& operator=(const RunFollower&) = delete;

    int score() const { return score_; }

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
    engine::ScopedHandle hook_;
    std::array<engine::ScopedHandle, 3> connections_;
    bool started_ = false;
    engine::Ref<CharacterController> fish_;  // empty but from the run's start to its first death
    std::vector<GhostPose>& flight_;
    int score_ = 0;
};

GhostRun::GhostRun(engine::Runtime& live, const std::filesystem::path& replayFile, const std::filesystem::path& assetRoot)
    : live_(live), file_(replayFile), assetRoot_(assetRoot) {
    if (!std::filesystem::exists(replayFile)) {
        live_.log().info("no ghost yet: no best run is kept (" + replayFile.string() + ")");
        return;
    }
    try {
        const Replay replay = Replay::read(replayFile);
        options_.headless = true;
        options_.fps = replay.fps;
        options_.replay = replayFile.string();
        options_.quitOnSignals = false;
        applyReplay(options_, replay);
        recordedScore_ = replay.score;
        framesLeft_ = *options_.frames;
        path_->fps = replay.fps;
        path_->poses.reserve(std::size_t(replay.frames) + 1);
        path_->complete = false;
    } catch (const std::exception& e) {
        giveUp(e.what());
        return;
    }
    hook_ = live_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kSpreadWork, "ghost", [this] { step(); });
}

// Out of line: what the unique pointers hold is complete only here.
GhostRun::~GhostRun() = default;

void GhostRun::step() {
    if (path_->complete) return;
    try {
        // Made after the live game's frame is shown: loading its scene takes a while.
        if (!replay_) {
            replay_ = std::make_unique<GameSession>(options_, assetRoot_);
            replay_->runtime().log().setEcho(false);
            follower_ = std::make_unique<RunFollower>(replay_->runtime(), path_->poses);
            return;
        }
        engine::Runtime& runtime = replay_->runtime();
        // The replay asks to quit after its last frame.
        for (int i = 0; i < kFramesPerFrame && framesLeft_ > 0 && !runtime.quitRequested(); ++i, --framesLeft_) {
            runtime.runFrames(1);
        }
        if (framesLeft_ <= 0 || runtime.quitRequested()) finish();
    } catch (const std::exception& e) {
        giveUp(e.what());
    }
}

void GhostRun::finish() {
    const int score = follower_->score();
    follower_.reset();
    replay_.reset();
    if (score != recordedScore_) {
        giveUp("the best run " + file_.string() + " went another way (best score " + std::to_string(score) + ", recorded " +
               std::to_string(recordedScore_) + ")");
        return;
    }
    path_->complete = true;
}

void GhostRun::giveUp(const std::string& why) {
    follower_.reset();
    replay_.reset();
    path_->poses.clear();
    path_->complete = true;
    live_.log().warning("no ghost: " + why);
}

}  // namespace reefrun
