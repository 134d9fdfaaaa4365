#pragma once
// The ghost's path: the kept best run replayed in a headless game of its own, its fish followed
// run by run, and the flight of the run that scored best kept.

#include <filesystem>

#include "game/gameplay/ghost_path.hpp"

namespace engine {
class Log;
}

namespace reefrun {

// An empty path, and one line in `log` saying why, when there is no best run to fly: no file yet,
// a damaged one, one of another version.
GhostPath bestRunPath(const std::filesystem::path& replayFile, const std::filesystem::path& assetRoot, engine::Log& log);

}  // namespace reefrun
