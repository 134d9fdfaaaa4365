#include "app/autopilot.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/screen.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"

namespace reefrun {

namespace {
// How far below its target height the fish may sink before a tap, in world units. A thrust lifts it
// about three quarters of a unit, so the fish swings around the target well inside a fair gap.
constexpr float kSinkAllowance = 0.22f;
// How far the target may lean from the middle of the gap the fish is in toward the height of the one
// after it, so a high gap followed by a low one (or the reverse) is met in time. A tap overshoots
// upwards by about half a unit, so the lean goes further down than up.
constexpr float kLeanDown = 0.25f;
constexpr float kLeanUp = 0.1f;
// An obstacle counts as passed once the fish is this far beyond its middle (half a pillar plus
// half a fish, and a little room).
constexpr float kPassed = 0.55f;
// The lean starts this close to the gap's middle.
constexpr float kLeanDistance = 1.2f;
// Taps closer together than this look frantic and overshoot.
constexpr int kMinFramesBetweenTaps = 8;
}  // namespace

Autopilot::Autopilot(engine::Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.addHook(engine::Phase::PlatformEvents, [this] { steer(); });
}

Autopilot::~Autopilot() { runtime_.removeHook(hook_); }

void Autopilot::steer() {
    engine::Input& input = runtime_.input();
    const engine::Screen* screen = runtime_.service<engine::Screen>();
    const engine::Vec2 middle = screen ? screen->windowSize() * 0.5f : engine::Vec2{270, 480};
    if (holding_) {
        input.releasePrimary(middle);
        holding_ = false;
        return;
    }
    ++framesSinceTap_;
    auto tap = [&] {
        input.pressPrimary(middle);
        holding_ = true;
        framesSinceTap_ = 0;
    };
    if (!startTapped_) {
        if (runtime_.time().frameCount() >= 2) {  // once the title screen is up
            startTapped_ = true;
            tap();
        }
        return;
    }

    auto* fish = runtime_.findObjectOfType<CharacterController>();
    if (!fish) return;
    const engine::Vec3 at = fish->transform().position();
    obstacles_.clear();
    runtime_.findObjectsOfType(obstacles_);
    // The gap the fish is in or flying at, and the one after it.
    const Obstacle* current = nullptr;
    const Obstacle* next = nullptr;
    for (const Obstacle* o : obstacles_) {
        const float x = o->transform().position().x;
        if (x + kPassed <= at.x) continue;
        if (!current || x < current->transform().position().x) {
            next = current;
            current = o;
        } else if (!next || x < next->transform().position().x) {
            next = o;
        }
    }
    float target = 0;  // no obstacle ahead: hold the middle of the screen
    if (current) target = current->transform().position().y;
    if (current && next && current->transform().position().x - at.x < kLeanDistance) {
        target += std::clamp(next->transform().position().y - target, -kLeanDown, kLeanUp);
    }
    const auto* body = fish->getComponent<engine::Rigidbody2D>();
    const float rising = body ? body->velocity().y : 0;
    if (at.y < target - kSinkAllowance && rising <= 0 && framesSinceTap_ >= kMinFramesBetweenTaps) tap();
}

}  // namespace reefrun
