// A steady frame of the game scene in flight: the fish flown by the autopilot through the obstacle
// stream, headless without drawing (what the frame costs the simulation) and with the software
// renderer drawing into memory, and with the best run's ghost flying beside the fish. Reports time
// per frame and heap allocations per frame (target 0). One more counts the allocations of 10,000
// frames that are flight (a run from the moment the fish is in place until it hits something;
// deaths, panels and ad breaks are not) and fails on any; those the frame's own thread makes, not
// the settings' writer, which saves beside the frame what a death stored.

#include <benchmark/benchmark.h>

#include "support/measured_frames.hpp"
#include "support/piloted_session.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/menus/ghost_toggle.hpp"

namespace {

// A minute of play: the glide is over, the obstacles have been recycled and every pool is warm.
constexpr int kWarmUpFrames = 3600;

// Whether a run is in flight, told by the game's own events.
class Flight {
public:
    explicit Flight(engine::Runtime& runtime)
        : began_(CharacterController::OnCharacterInPlace(runtime).connect<&Flight::began>(this)),
          ended_(ObstacleInteraction::OnCollision(runtime).connect<&Flight::ended>(this)) {}
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;
    bool flying() const { return flying_; }

private:
    void began() { flying_ = true; }
    void ended() { flying_ = false; }
    bool flying_ = false;
    engine::ScopedHandle began_;
    engine::ScopedHandle ended_;
};

// The demo pilot's game, not yet warmed up.
std::unique_ptr<benchsupport::PilotedSession> pilotedSession(bool draw, bool ghost) {
    auto session = std::make_unique<benchsupport::PilotedSession>(draw);
    if (ghost) {
        // A best run longer than any of the pilot's, so the ghost flies through every measured frame
        // of a run.
        engine::Runtime& runtime = session->runtime();
        GhostFish::SetPathSource(runtime, [] {
            return std::make_shared<GhostPath>(GhostPath{60, std::vector<GhostPose>(1'000'000, {0.5f, -20})});
        });
        runtime.settings().setInt(UI::GhostToggle::kStoredKey, 1);
    }
    return session;
}

void steadyFrame(benchmark::State& state, bool draw, bool ghost = false) {
    const std::unique_ptr<benchsupport::PilotedSession> session = pilotedSession(draw, ghost);
    session->runtime().runFrames(kWarmUpFrames);
    benchsupport::runMeasuredFrames(state, session->runtime());
}

void BM_GameFrameInFlight(benchmark::State& state) { steadyFrame(state, false); }
void BM_GameFrameInFlightDrawn(benchmark::State& state) { steadyFrame(state, true); }
void BM_GameFrameInFlightWithGhost(benchmark::State& state) { steadyFrame(state, false, true); }
void BM_GameFrameInFlightWithGhostDrawn(benchmark::State& state) { steadyFrame(state, true, true); }

void BM_GameFrameInFlightAllocations(benchmark::State& state) {
    const std::unique_ptr<benchsupport::PilotedSession> session = pilotedSession(false, false);
    engine::Runtime& runtime = session->runtime();
    const Flight flight(runtime);
    runtime.runFrames(kWarmUpFrames);
    long long flightFrames = 0, inFlight = 0, all = 0;
    for (auto _ : state) {
        const bool flew = flight.flying();
        const long long before = benchsupport::allocationCountOnThisThread();
        runtime.runFrame();
        const long long made = benchsupport::allocationCountOnThisThread() - before;
        all += made;
        if (flew && flight.flying()) {
            ++flightFrames;
            inFlight += made;
        }
    }
    state.counters["flight_frames"] = benchmark::Counter(double(flightFrames));
    state.counters["allocs_per_flight_frame"] = benchmark::Counter(double(inFlight) / double(std::max(flightFrames, 1LL)));
    state.counters["allocs_per_frame"] = benchmark::Counter(double(all) / double(state.iterations()));
    if (flightFrames == 0) {
        state.SkipWithError("no frame of flight was measured");
    } else if (inFlight != 0) {
        const std::string message = std::to_string(inFlight) + " heap allocations in " + std::to_string(flightFrames) +
                                    " frames of flight";
        state.SkipWithError(message.c_str());
    }
}

}  // namespace

BENCHMARK(BM_GameFrameInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightWithGhost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightWithGhostDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInFlightAllocations)->Iterations(10000)->Unit(benchmark::kMicrosecond);
