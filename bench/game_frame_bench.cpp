// A steady frame of the game scene in flight: the fish flown by the autopilot through the obstacle
// stream, headless without drawing (what the frame costs the simulation) and with the software
// renderer drawing into memory, and with the best run's ghost flying beside the fish. Reports time
// per frame and heap allocations per frame (target 0).

#include <benchmark/benchmark.h>

#include "support/measured_frames.hpp"

#include <filesystem>

#include "app/game_session.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/menus/ghost_toggle.hpp"

namespace {

// A minute of play: the glide is over, the obstacles have been recycled and every pool is warm.
constexpr int kWarmUpFrames = 3600;

void steadyFrame(benchmark::State& state, bool draw, bool ghost = false) {
    reefrun::Options options;
    options.headless = true;
    options.frames = 1;
    options.autoplay = true;
    options.seed = 7;
    options.settingsDir = (std::filesystem::temp_directory_path() / "reefrun-bench").string();
    if (draw) options.screenshot = "unused.png";  // asks the headless platform to draw
    reefrun::GameSession session(options, std::filesystem::path(REEF_SOURCE_DIR) / "assets");
    engine::Runtime& runtime = session.runtime();
    runtime.log().setEcho(false);
    runtime.log().setRecording(false);
    if (ghost) {
        // A best run longer than any of the pilot's, so the ghost flies through every measured frame
        // of a run.
        GhostFish::SetPathSource(runtime, [] { return GhostPath{60, std::vector<GhostPose>(1'000'000, {0.5f, -20})}; });
        runtime.settings().setInt(UI::GhostToggle::kStoredKey, 1);
    }
    runtime.runFrames(kWarmUpFrames);

    benchsupport::runMeasuredFrames(state, runtime);
}

void BM_GameFrameInFlight(benchmark::State& state) { steadyFrame(state, false); }
void BM_GameFrameInFlightDrawn(benchmark::State& state) { steadyFrame(state, true); }
void BM_GameFrameInFlightWithGhost(benchmark::State& state) { steadyFrame(state, false, true); }
void BM_GameFrameInFlightWithGhostDrawn(benchmark::State& state) { steadyFrame(state, true, true); }

}  // namespace

BENCHMARK(BM_GameFrameInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightWithGhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightWithGhostDrawn)->Unit(benchmark::kMicrosecond);
