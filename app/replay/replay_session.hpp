#pragma once
// What a session does with replays: a replay asked for sets up the run it recorded (or is refused
// with the reason), every other run is recorded from its start, and the best one is kept beside
// the settings.

#include <filesystem>
#include <memory>

#include "app/command_line.hpp"
#include "app/replay/replay.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Log;
class Runtime;
class SettingsStore;
}  // namespace engine

namespace reefrun {

// The frame rate a session runs at: the headless one asked for, 60 in a window.
double sessionFrameRate(const Options& o);
// Makes the options those of the recorded run. Throws ReplayError for a replay of another version
// or frame rate.
void applyReplay(Options& o, const Replay& replay);
// The start of a recording: what the run begins with, stored values included.
Replay replayStart(const Options& o, engine::Runtime& runtime, engine::Vec2 view);

inline constexpr const char* kBestRunFile = "best-run.replay";

// The run of the normal best score ("HighScore"), alone, kept beside the settings and saved by
// their writer: never a frame waits on the disk, and the best run reaches the disk before the best
// score that a later reset stores.
class BestRun {
public:
    // Looks at the kept run at launch: a damaged one, or one of another version or format, is set
    // aside as "best-run.replay.damaged-<UTC time>" with one warning and counts as none. A kept run
    // that scored more than the stored best (the game was stopped between the run's death and its
    // reset) brings the stored best up to its score. Settings kept in memory keep no best run.
    BestRun(engine::SettingsStore& settings, engine::Log& log);

    // Saves `run` when it scored more than the kept run and no less than the stored best.
    void offer(const Replay& run);
    // Empty with settings kept in memory.
    const std::filesystem::path& file() const { return file_; }

private:
    engine::SettingsStore& settings_;
    std::filesystem::path file_;
    int kept_ = 0;  // the score of the kept run; 0 when there is none
};

}  // namespace reefrun
