#pragma once
// The fish's flight foreseen: the same integration as the physics world (gravity, then drag, then
// position, at the fixed step), the same tilt-back as the character controller, and the solid
// boxes around the fish moving as their obstacles move. Read from the live scene each frame, so the
// planning pilot plans from where things really are.

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Runtime;
}

namespace reefrun {

struct FishState {
    float y = 0;
    float vy = 0;
    engine::Quat tilt{};
    // Steps the running tilt-back has taken; -1 when none runs.
    int tiltSteps = -1;
    float tiltSeconds = 0;
};

// A solid box of the world, and the obstacle that carries it (none: it stands still).
struct Hazard {
    engine::Vec2 min, max;
    bool moves = false;
    float speed = 0;
    float target = 0;   // the carrier's reset mark
    float carrierX = 0; // the carrier's x now
};

class FlightModel {
public:
    // Null until a fish flies: none in the scene, no physics, or its gravity still off.
    static std::optional<FlightModel> read(engine::Runtime& runtime);
    // The tilt-back's progress, which the scene does not show: steps taken and seconds counted.
    void setTiltBack(int steps, float seconds) {
        now_.tiltSteps = steps;
        now_.tiltSeconds = seconds;
    }

    const FishState& now() const { return now_; }
    float frameSeconds() const { return frameSeconds_; }
    float thrustSpeed() const { return thrustSpeed_; }
    float fishX() const { return fishX_; }
    const std::vector<Hazard>& hazards() const { return hazards_; }

    // One frame: the physics steps against the boxes as they move from `before` to `after` (the
    // kinematic sweep), returning the smallest clearance met; then thrust and tilt-back as asked.
    float physics(FishState& fish, const std::vector<Hazard>& before, const std::vector<Hazard>& after) const;
    void thrust(FishState& fish) const;
    void tiltBack(FishState& fish) const;

    // Distance in world units between the fish and the nearest box (negative: in contact).
    float clearance(const FishState& fish, const std::vector<Hazard>& hazards) const;
    // One frame of the obstacles' movement. One that reaches its reset mark keeps standing there
    // (out of the fish's way): where it goes next is not dealt yet.
    void moveHazards(std::vector<Hazard>& hazards) const;

private:
    float clearanceBetween(const FishState& fish, const std::vector<Hazard>& before, const std::vector<Hazard>& after,
                           float f) const;

    FishState now_;
    float fishX_ = 0;
    engine::Vec2 boxSize_{}, boxOffset_{};
    float gravity_ = 0;  // units/s², scale included
    float drag_ = 0;
    float step_ = 0;
    int stepsPerFrame_ = 1;
    float frameSeconds_ = 0;
    float thrustSpeed_ = 0;
    engine::Quat thrustTilt_{}, downTilt_{};
    float resetTime_ = 0;
    std::vector<Hazard> hazards_;
};

}  // namespace reefrun
