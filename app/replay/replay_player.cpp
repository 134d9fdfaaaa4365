#include "app/replay/replay_player.hpp"

#include "app/replay/run_start.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/daily_course.hpp"

namespace reefrun {

namespace {
// The title is up and takes a tap from this frame on.
constexpr long kTitleTapFrame = 2;
}  // namespace

ReplayPlayer::ReplayPlayer(engine::Runtime& runtime, engine::SimulatedAdNetwork& ads, const Replay& replay,
                           engine::Vec2 viewSize)
    : runtime_(runtime),
      ads_(ads),
      replay_(replay),
      view_(viewSize),
      scale_{viewSize.x / float(replay.viewWidth), viewSize.y / float(replay.viewHeight)} {
    hook_ = runtime_.addHook(engine::Phase::PlatformEvents, engine::hook_order::kInputOverrides, "replay", [this] { play(); });
    if (replay_.runStart) {
        // Before anything of the frame is looked at or drawn.
        startHook_ = runtime_.addHook(engine::Phase::EndOfFrame, engine::hook_order::kStateOverrides, "replay start",
                                      [this] { endOfFrame(); });
        comesInPlace_ = CharacterController::OnCharacterInPlace(runtime_).connect<&ReplayPlayer::onInPlace>(this);
    }
}

bool ReplayPlayer::done() const {
    if (!error_.empty()) return true;
    if (replay_.runStart && !inPlace_) return false;
    return long(runtime_.time().frameCount()) >= origin_ + replay_.frames;
}

void ReplayPlayer::onInPlace() {
    if (inPlace_) return;
    inPlace_ = true;
    giving_ = true;
    origin_ = long(runtime_.time().frameCount());
}

void ReplayPlayer::endOfFrame() {
    if (giving_) {
        giving_ = false;
        try {
            giveRunStart(runtime_, ads_, *replay_.runStart);
        } catch (const ReplayError& e) {
            error_ = e.what();
        }
    }
    // The run's last frame is played: the sitting ends with it.
    if (done()) runtime_.requestQuit();
}

// The run began on a restart or the title's tap; alone it begins on the title's.
void ReplayPlayer::startRun() {
    engine::Input& input = runtime_.input();
    const long frame = long(runtime_.time().frameCount());
    if (frame == kTitleTapFrame) input.pressPrimary(view_ * 0.5f);
    if (frame == kTitleTapFrame + 1) input.releasePrimary(view_ * 0.5f);
}

void ReplayPlayer::play() {
    engine::Input& input = runtime_.input();
    // The recorded run's pointer alone decides: what the platform reported this frame is dropped.
    input.beginFrame();
    if (replay_.runStart && !inPlace_) {
        startRun();
        return;
    }
    const long frame = long(runtime_.time().frameCount()) - origin_;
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
