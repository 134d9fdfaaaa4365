#pragma once
// The pilot that plans: every frame it reads the flight from the scene, searches tap times over the
// next second and a half (long enough to see the next two gaps at the top speed, short enough that
// no obstacle it cannot see yet could reach the fish) and taps when the widest-margin plan taps now.

#include <optional>

#include "app/flight_planner.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

class PerfectPilot {
public:
    explicit PerfectPilot(engine::Runtime& runtime);
    ~PerfectPilot();
    PerfectPilot(const PerfectPilot&) = delete;
    PerfectPilot& operator=(const PerfectPilot&) = delete;

    // Called once a frame before the frame's input is read; true: press now. `holding`: the last
    // press is still down (it is released this frame, so the earliest tap is the next one).
    bool wantsTap(bool holding);
    // The clearance of the plan last followed, in world units.
    float plannedClearance() const { return clearance_; }

    static constexpr float kLookAheadSeconds = 1.5f;

private:
    void onRunStarted() { tiltBegan_ = true; }
    void followTilt(float thrustSpeed, float vy, float frameSeconds);

    engine::Runtime& runtime_;
    std::optional<FlightPlanner> planner_;
    bool tiltBegan_ = false;
    int tiltSteps_ = -1;
    float tiltSeconds_ = 0;
    float clearance_ = 0;
};

}  // namespace reefrun
