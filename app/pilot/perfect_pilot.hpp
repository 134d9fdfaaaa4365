#pragma once
// The pilot that plans: every frame it reads the flight from the scene, searches tap times over the
// next 1.9 s (two gaps and more at the top speed; an obstacle not dealt yet needs 2 s to reach the
// fish) for the widest margin it can keep, and taps when that plan taps now.

#include <optional>
#include <vector>

#include "app/pilot/flight_planner.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class PerfectPilot {
public:
    explicit PerfectPilot(engine::Runtime& runtime);
    PerfectPilot(const PerfectPilot&) = delete;
    PerfectPilot& operator=(const PerfectPilot&) = delete;

    // Called once a frame before the frame's input is read; true: press now. `holding`: the last
    // press is still down (it is released this frame, so the earliest tap is the next one).
    bool wantsTap(bool holding);
    // The clearance of the plan found this frame, in world units; -1 when none was.
    float plannedClearance() const { return clearance_; }

    static constexpr float kLookAheadSeconds = 1.9f;

private:
    void onRunStarted() { tiltBegan_ = true; }
    void followTilt(float thrustSpeed, float vy, float frameSeconds);

    engine::Runtime& runtime_;
    std::optional<FlightPlanner> planner_;
    bool tiltBegan_ = false;
    int tiltSteps_ = -1;
    float tiltSeconds_ = 0;
    float clearance_ = 0;
    std::vector<int> plan_;  // taps, in frames from when it was found
    int framesSincePlan_ = 0;
    engine::ScopedHandle runStarted_;
};

}  // namespace reefrun
