#pragma once
// What a session does with replays: a replay asked for sets up the run it recorded (or is refused
// with the reason), every other run is recorded from its start, and the best one is kept beside
// the settings.

#include <filesystem>

#include "app/command_line.hpp"
#include "app/replay/replay.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

// The frame rate a session runs at: the headless one asked for, 60 in a window.
double sessionFrameRate(const Options& o);
// Makes the options those of the recorded run. Throws ReplayError for a replay of another version
// or frame rate.
void applyReplay(Options& o, const Replay& replay);
// The start of a recording: what the run begins with, stored values included.
Replay replayStart(const Options& o, engine::Runtime& runtime, engine::Vec2 view);
// Writes `run` as the folder's best run when it scored more than the one kept there (a damaged
// or foreign file counts as none) and dealt no daily course: the kept run is the one of the normal
// best ("HighScore"). Throws ReplayError when it cannot be written.
void keepBestRun(const Replay& run, const std::filesystem::path& folder);

inline constexpr const char* kBestRunFile = "best-run.replay";

}  // namespace reefrun
