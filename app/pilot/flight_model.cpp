/*
 * Predicts the fish's flight and its distance from the boxes in the scene, working on copies
 * instead of the live objects. read() takes a snapshot of the fish, the physics settings and the
 * solid boxes. The other methods then advance a FishState and a list of hazards by whole frames.
 * physics() needs the hazards as they were before and after moveHazards(), so a caller keeps the
 * earlier list, with the same boxes in the same order.
 */
#include "app/pilot/flight_model.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"

namespace reefrun {

namespace {

// Box2D starts a contact while two polygons are still this far apart (each keeps a skin of
// b2_polygonRadius, 0.01 units, around it).
constexpr float kContactSkin = 0.02f;

// Looks at the object itself first, then up through its parents. Null means no obstacle carries
// the box, and the model leaves it standing still.
const Obstacle* carrierOf(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->parent()) {
        if (const auto* obstacle = o->getComponent<Obstacle>()) return obstacle;
    }
    return nullptr;
}

// Signed distance between two axis-aligned boxes: negative when they overlap.
float boxDistance(engine::Vec2 aMin, engine::Vec2 aMax, engine::Vec2 bMin, engine::Vec2 bMax) {
    const float dx = std::max(aMin.x - bMax.x, bMin.x - aMax.x);
    const float dy = std::max(aMin.y - bMax.y, bMin.y - aMax.y);
    // Apart on both axes, the nearest points are corners: gaps of 0.3 and 0.4 give 0.5.
    if (dx >= 0 && dy >= 0) return std::sqrt(dx * dx + dy * dy);
    // Otherwise the larger value counts: -0.2 and 0.5 give a gap of 0.5, while -0.2 and -0.1 give
    // -0.1, the shallower overlap.
    return std::max(dx, dy);
}

}  // namespace

// Gives nothing when a needed part is absent or gravity does not act on the fish, as there is no
// fall to predict then.
std::optional<FlightModel> FlightModel::read(engine::Runtime& runtime) {
    const auto* fish = runtime.findObjectOfType<CharacterController>();
    const auto* physics = runtime.service<engine::PhysicsWorld>();
    if (!fish || !physics) return std::nullopt;
    const auto* body = fish->getComponent<engine::Rigidbody2D>();
    const auto* box = fish->getComponent<engine::BoxCollider2D>();
    if (!body || !box || body->gravityScale() <= 0) return std::nullopt;

    FlightModel m;
    const engine::Transform& t = fish->transform();
    m.now_ = {t.position().y, body->velocity().y, t.localRotation()};
    m.fishX_ = t.position().x;
    m.boxSize_ = box->size();
    m.boxOffset_ = box->offset();
    m.gravity_ = physics->gravity().y * body->gravityScale();
    m.drag_ = body->linearDrag();
    m.step_ = runtime.time().fixedDeltaTime();
    const float dt = runtime.time().deltaTime();
    // A frame time of zero would make a standstill of the prediction, so the target rate stands
    // in: 60 gives 1/60 s.
    m.frameSeconds_ = dt > 0 ? dt : 1.0f / float(runtime.time().targetFrameRate());
    // Rounded, and at least one: a frame of 1/60 s with steps of 0.02 s is 0.83 steps and counts
    // as 1.
    m.stepsPerFrame_ = std::max(1, int(std::lround(m.frameSeconds_ / m.step_)));
    const CharacterController::Thrust thrust = fish->thrust();
    m.thrustSpeed_ = thrust.impulse.y / body->mass();
    m.thrustTilt_ = engine::Quat::euler(0, 0, thrust.angle);
    m.downTilt_ = engine::Quat::euler(0, 0, thrust.downAngle);
    m.resetTime_ = thrust.resetTime;

    std::vector<engine::BoxCollider2D*> boxes;
    runtime.findObjectsOfType(boxes);
    for (const engine::BoxCollider2D* b : boxes) {
        // The fish's own box must be left out, or it would overlap itself in every prediction.
        if (b->isTrigger() || !b->enabled() || &b->gameObject() == &fish->gameObject()) continue;
        const engine::Transform& bt = b->transform();
        const engine::Vec3 scale = bt.lossyScale();
        const engine::Vec2 centre = bt.position().xy() + engine::Vec2{b->offset().x * scale.x, b->offset().y * scale.y};
        // A mirrored object has a negative scale; without fabs its min and max would change
        // places.
        const engine::Vec2 half{std::fabs(b->size().x * scale.x) * 0.5f, std::fabs(b->size().y * scale.y) * 0.5f};
        Hazard h{centre - half, centre + half};
        if (const Obstacle* carrier = carrierOf(b->gameObject())) {
            h.moves = true;
            h.speed = carrier->Speed;
            h.target = carrier->Target;
            h.carrierX = carrier->transform().position().x;
        }
        m.hazards_.push_back(h);
    }
    return m;
}

// Advances the fish by one frame in place and returns the smallest clearance met at any step, so a
// brush in mid-frame counts even if the frame ends clear.
float FlightModel::physics(FishState& fish, const std::vector<Hazard>& before, const std::vector<Hazard>& after) const {
    float nearest = 1e9f;
    for (int s = 1; s <= stepsPerFrame_; ++s) {
        // As b2Island::Solve: gravity, then drag, then the position.
        fish.vy += step_ * gravity_;
        // Dividing by 1 + step * drag slows the fish without ever turning its speed round: a step
        // of 0.02 and a drag of 1 leave about 98%.
        fish.vy *= 1.0f / (1.0f + step_ * drag_);
        fish.y += step_ * fish.vy;
        nearest = std::min(nearest, clearanceBetween(fish, before, after, float(s) / float(stepsPerFrame_)));
    }
    return nearest;
}

// The speed is replaced, not added to, so a thrust lifts the same however fast the fish was
// falling. Zero steps start the tilt-back.
void FlightModel::thrust(FishState& fish) const {
    fish.tilt = thrustTilt_;
    fish.vy = thrustSpeed_;
    fish.tiltSteps = 0;
    fish.tiltSeconds = 0;
}

// As CharacterController::Rotating, one step.
void FlightModel::tiltBack(FishState& fish) const {
    // A negative count means no tilt-back is running.
    if (fish.tiltSteps < 0) return;
    if (fish.tiltSeconds > resetTime_) {
        fish.tiltSteps = -1;
        return;
    }
    // The share grows with time and is applied to the current tilt, so the turn speeds up; the
    // first step after a thrust has share 0 and changes nothing. A reset time of zero skips the
    // division.
    const float f = resetTime_ > 0 ? engine::clamp01(fish.tiltSeconds / resetTime_) : 1.0f;
    if (engine::approximately(fish.tilt.z, downTilt_.z)) {
        fish.tilt = downTilt_;
        fish.tiltSteps = -1;
        return;
    }
    fish.tilt = engine::nlerp(fish.tilt, downTilt_, f);
    fish.tiltSeconds += frameSeconds_;
    ++fish.tiltSteps;
}

// With the same list as before and after, the shift is zero and the boxes are measured where they
// stand.
float FlightModel::clearance(const FishState& fish, const std::vector<Hazard>& hazards) const {
    return clearanceBetween(fish, hazards, hazards, 1);
}

float FlightModel::clearanceBetween(const FishState& fish, const std::vector<Hazard>& before,
                                    const std::vector<Hazard>& after, float f) const {
    // The fish's box turned by its tilt, and the upright box around it.
    const float c = fish.tilt.w * fish.tilt.w - fish.tilt.z * fish.tilt.z;
    // Cosine and sine of the full angle from the quaternion's half angle, for a turn about z
    // alone: at 90 degrees w and z are both about 0.707, giving 0 and 1.
    const float s = 2 * fish.tilt.w * fish.tilt.z;
    const engine::Vec2 centre{fishX_ + c * boxOffset_.x - s * boxOffset_.y, fish.y + s * boxOffset_.x + c * boxOffset_.y};
    // The upright box contains the turned one, so the clearance errs towards too small: a 1 by 1
    // box at 45 degrees gets a half side of 0.707.
    const engine::Vec2 half{std::fabs(c) * boxSize_.x * 0.5f + std::fabs(s) * boxSize_.y * 0.5f,
                            std::fabs(s) * boxSize_.x * 0.5f + std::fabs(c) * boxSize_.y * 0.5f};
    float nearest = 1e9f;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Kinematic boxes sweep from where they stood to where they were moved.
        const float dx = (before[i].min.x - after[i].min.x) * (1 - f);
        // A box going from x 2.0 to 1.9 is put back by 0.05 at f = 0.5. Only x is shifted, as
        // moveHazards changes nothing else.
        const engine::Vec2 shift{dx, 0};
        nearest = std::min(nearest, boxDistance(centre - half, centre + half, after[i].min + shift, after[i].max + shift));
    }
    return nearest - kContactSkin;
}

void FlightModel::moveHazards(std::vector<Hazard>& hazards) const {
    for (Hazard& h : hazards) {
        // A carrier at or past its target stays put. The last move is not cut short, so it may end
        // slightly beyond the target.
        if (!h.moves || h.carrierX <= h.target) continue;
        const float x = h.carrierX - h.speed * frameSeconds_;
        h.min.x += x - h.carrierX;
        h.max.x += x - h.carrierX;
        // Stored last, because the two lines above need the old position to shift both edges
        // equally.
        h.carrierX = x;
    }
}

}  // namespace reefrun
