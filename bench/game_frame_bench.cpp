// A steady frame of the game scene in flight: the fish flown by the autopilot through the obstacle
// stream, headless without drawing (what the frame costs the simulation) and with the software
// renderer drawing into memory. Reports time per frame and heap allocations per frame (target 0).

#include <benchmark/benchmark.h>

#include "support/measured_frames.hpp"

#include <filesystem>

#include "app/game_session.hpp"
#include "engine/core/runtime.hpp"

namespace {

// A minute of play: the glide is over, the obstacles have been recycled and every pool is warm.
constexpr int kWarmUpFrames = 3600;

void steadyFrame(benchmark::State& state, bool draw) {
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
    runtime.runFrames(kWarmUpFrames);

    benchsupport::runMeasuredFrames(state, runtime);
}

void BM_GameFrameInFlight(benchmark::State& state) { steadyFrame(state, false); }
void BM_GameFrameInFlightDrawn(benchmark::State& state) { steadyFrame(state, true); }

}  // namespace

BENCHMARK(BM_GameFrameInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightDrawn)->Unit(benchmark::kMicrosecond);
