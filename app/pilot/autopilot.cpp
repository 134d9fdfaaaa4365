#include "app/pilot/autopilot.hpp"

#include <algorithm>
#include <vector>

#include "app/pilot/perfect_pilot.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/services/simulated_card_layout.hpp"
#include "engine/services/simulated_services.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/menus/game_over_panel.hpp"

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
constexpr int kFramesToReadThePanel = 45;
constexpr const char* kRestartButton = "GameOver/Card/Restart";
}  // namespace

Autopilot::Autopilot(engine::Runtime& runtime, bool plans) : runtime_(runtime) {
    if (plans) planner_ = std::make_unique<PerfectPilot>(runtime_);
    hook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kInputOverrides, "autopilot", [this] { steer(); });
}

// Out of line: what the unique pointers hold is complete only here.
Autopilot::~Autopilot() = default;

void Autopilot::steer() {
    engine::Input& input = runtime_.input();
    const engine::Screen* screen = runtime_.service<engine::Screen>();
    const engine::Vec2 middle = screen ? screen->windowSize() * 0.5f : engine::Vec2{270, 480};
    if (holding_) {
        input.releasePrimary(lastTap_);
        holding_ = false;
        if (planner_) planner_->wantsTap(true);  // it counts the frames of the fish's tilt-back
        return;
    }
    ++framesSinceTap_;
    if (!startTapped_) {
        if (runtime_.time().frameCount() >= 2) {  // once the title screen is up
            startTapped_ = true;
            tap(middle);
        }
        return;
    }
    if (handleInterruption()) return;
    fly(middle);
}

void Autopilot::tap(engine::Vec2 at) {
    runtime_.input().pressPrimary(at);
    lastTap_ = at;
    holding_ = true;
    framesSinceTap_ = 0;
}

template <class T>
T* Autopilot::found(engine::Ref<T>& kept) {
    if (!kept) kept = runtime_.findObjectOfType<T>();
    T* t = kept.get();
    return t && t->gameObject().activeInHierarchy() ? t : nullptr;
}

bool Autopilot::handleInterruption() {
    if (ads_) {
        if (const auto card = ads_->ads().card()) {
            if (card->kind == engine::AdKind::Interstitial && card->closeButtonShown) {
                const engine::SimulatedOverlay& overlay = ads_->overlay();
                tap(overlay.toWindow(engine::AdCardLayout::on(overlay).closeButton.centre()));
            }
            return true;
        }
    }
    const auto* panel = found(panel_);
    if (!panel || !panel->shown()) {
        framesOnPanel_ = 0;
        return false;
    }
    // A player reads the panel for a moment before choosing.
    if (++framesOnPanel_ < kFramesToReadThePanel) return true;
    framesOnPanel_ = 0;
    const engine::SceneObject* revive = panel->reviveButton();
    const engine::Scene* scene = runtime_.activeScene();
    const engine::SceneObject* restart = scene ? scene->find(kRestartButton) : nullptr;
    const engine::SceneObject* choice = revive && revive->activeInHierarchy() ? revive : restart;
    if (const auto* rect = choice ? choice->getComponent<engine::RectTransform>() : nullptr) {
        const auto corners = rect->screenCorners();
        tap((corners[0] + corners[2]) * 0.5f);
    }
    return true;
}

void Autopilot::fly(engine::Vec2 middle) {
    if (planner_) {
        if (planner_->wantsTap(false)) tap(middle);
        return;
    }
    auto* fish = found(fish_);
    const auto* generator = found(generator_);
    if (!fish || !generator) return;
    const engine::Vec3 at = fish->transform().position();
    // The gap the fish is in or flying at, and the one after it.
    const Obstacle* current = nullptr;
    const Obstacle* next = nullptr;
    for (const engine::Ref<Obstacle>& ref : generator->obstacles()) {
        const Obstacle* o = ref.get();
        if (!o || !o->gameObject().activeInHierarchy()) continue;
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
    if (at.y < target - kSinkAllowance && rising <= 0 && framesSinceTap_ >= kMinFramesBetweenTaps) tap(middle);
}

}  // namespace reefrun
