#pragma once
// The ghost's path: the kept best run replayed in a headless game of its own, its fish followed from
// the run's start to its first death. The replay's game is made at the end of the live game's first
// frame after the ghost is shown and goes a slice of frames at the end of every frame after, so the
// live game shows its first frame at once and the path grows far faster than the ghost flies it.

#include <filesystem>
#include <memory>

#include "app/command_line.hpp"
#include "engine/core/scoped_handle.hpp"
#include "game/gameplay/ghost_path.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class GameSession;
class RunFollower;

class GhostRun {
public:
    // An empty complete path, and one line in the live game's log saying why, when there is no best
    // run to fly: no file yet, a damaged one, one of another version, one that goes another way.
    GhostRun(engine::Runtime& live, const std::filesystem::path& replayFile, const std::filesystem::path& assetRoot);
    ~GhostRun();
    GhostRun(const GhostRun&) = delete;
    GhostRun& operator=(const GhostRun&) = delete;

    std::shared_ptr<const GhostPath> path() const { return path_; }

private:
    void step();
    void finish();
    void giveUp(const std::string& why);

    engine::Runtime& live_;
    std::filesystem::path file_;
    std::filesystem::path assetRoot_;
    Options options_;  // of the replay
    std::shared_ptr<GhostPath> path_ = std::make_shared<GhostPath>();
    std::unique_ptr<GameSession> replay_;
    std::unique_ptr<RunFollower> follower_;
    int recordedScore_ = 0;
    long framesLeft_ = 0;
    engine::ScopedHandle hook_;
};

}  // namespace reefrun
