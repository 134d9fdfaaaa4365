#include "app/replay/replay_player.hpp"

#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/daily_course.hpp"

namespace reefrun {

ReplayPlayer::ReplayPlayer(engine::Runtime& runtime, const Replay& replay, engine::Vec2 viewSize)
    : runtime_(runtime),
      replay_(replay),
      scale_{viewSize.x / float(replay.viewWidth), viewSize.y / float(replay.viewHeight)} {
    hook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kInputOverrides, "replay", [this] { play(); });
}

ReplayPlayer::~ReplayPlayer() { runtime_.removeHook(hook_); }

void ReplayPlayer::play() {
    engine::Input& input = runtime_.input();
    // The recorded run's pointer alone decides: what the platform reported this frame is dropped.
    input.beginFrame();
    const long frame = long(runtime_.time().frameCount());
    // A release due now ends the hold anyway; pressing again first would leave a release the
    // recording never had (where a card took the pointer, the hold is already gone).
    const bool releasingNow = next_ < replay_.presses.size() && replay_.presses[next_].frame == frame && !replay_.presses[next_].down;
    if (!releasingNow && input.primaryHeld() != held_) {
        if (held_) input.pressPrimaryInPlace();
        else input.releasePrimaryInPlace();
        input.beginFrame();
    }
    while (next_ < replay_.presses.size() && replay_.presses[next_].frame <= frame) {
        const ReplayPress& p = replay_.presses[next_++];
        if (p.frame < frame) continue;
        const engine::Vec2 at{p.x * scale_.x, p.y * scale_.y};
        if (p.down) input.pressPrimary(at);
        else input.releasePrimary(at);
        held_ = p.down;
    }
    // Before the interface reads the press that deals it, so the recorded day is dealt, not today.
    while (nextDaily_ < replay_.dailies.size() && replay_.dailies[nextDaily_].frame <= frame) {
        const ReplayDaily& d = replay_.dailies[nextDaily_++];
        if (auto* daily = runtime_.findObjectOfType<DailyCourse>()) daily->setDate(d.date);
    }
}

}  // namespace reefrun
