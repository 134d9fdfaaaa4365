#include "app/autopilot.hpp"

#include <limits>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/screen.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"

namespace reefrun {

namespace {
// How far below the gap's middle the fish may sink before a tap, in world units. A thrust lifts it
// about one unit, so this keeps it inside a fair gap.
constexpr float kSinkAllowance = 0.35f;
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
    float gapY = 0;
    float nearest = std::numeric_limits<float>::max();
    for (Obstacle* o : obstacles_) {
        const engine::Vec3 p = o->transform().position();
        // The next gap is the nearest one the fish has not fully passed (pillars are about one unit wide).
        if (p.x + 0.8f > at.x && p.x < nearest) {
            nearest = p.x;
            gapY = p.y;
        }
    }
    const auto* body = fish->getComponent<engine::Rigidbody2D>();
    const float rising = body ? body->velocity().y : 0;
    if (at.y < gapY - kSinkAllowance && rising <= 0 && framesSinceTap_ >= kMinFramesBetweenTaps) tap();
}

}  // namespace reefrun
