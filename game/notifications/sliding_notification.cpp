/*
 * Places a banner just outside its screen edge and moves it in and out over several frames. The
 * side picks the pivot, the anchors and the start offset, and the start offset is also where a
 * slide out ends. Derived banners place themselves through PlaceOnFirstOpen and build their show
 * sequences from the slide routines here.
 */
#include "game/notifications/sliding_notification.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/helpers/growing_share.hpp"

namespace Notifications {

using HelperClasses::AnchorPresets;
using HelperClasses::PivotPresets;
using HelperClasses::UIHelper;

namespace {

// Reached when the field holds a number that names no side, which the enumeration's type does not
// prevent.
[[noreturn]] void throwBadSide(SlidingSide side) {
    throw std::out_of_range("slidingSide: no sliding side " + std::to_string(int(side)));
}

}  // namespace

void SlidingNotification::Start() { startRoutine(StartUp()); }

engine::Routine SlidingNotification::StartUp() {
    co_await engine::NextFrame{};
    // A banner opened during the waited frame is already placed; going on would move it back out
    // and switch it off.
    if (_placed) co_return;
    PlaceOutOfView();
    gameObject().setActive(false);
}

void SlidingNotification::PlaceOnFirstOpen() {
    if (!_placed) PlaceOutOfView();
}

void SlidingNotification::PlaceOutOfView() {
    PlaceAtStart();
    Banner().setAnchoredPosition(GetStartPosition());
    _placed = true;
}

// Looks the rectangle up on first use and keeps it, so callers need not care whether Start has
// run.
engine::RectTransform& SlidingNotification::Banner() {
    if (!BannerRect) BannerRect = &engine::RectTransform::of(gameObject());
    return *BannerRect;
}

void SlidingNotification::PlaceAtStart() {
    UIHelper::SetPivot(Banner(), GetPivot(_slidingSide));
    UIHelper::SetAnchor(Banner(), GetAnchorPresets(_slidingSide), GetOffset(_slidingSide));
}

engine::Routine SlidingNotification::HideNotification() { co_await SlidingNotificationTo(GetResetPosition(), _hideTime); }

engine::Routine SlidingNotification::SlidingNotificationTo(float value, float maxTime) {
    engine::RectTransform& banner = Banner();
    const engine::Vec2 start = banner.anchoredPosition();
    // Only the sliding axis gets the new value; the other keeps its position from the start of the
    // move.
    const engine::Vec2 target = SlidesAlongX() ? engine::Vec2{value, start.y} : engine::Vec2{start.x, value};
    co_await HelperClasses::MoveByGrowingShare(runtime().time(), maxTime, HelperClasses::LastStep::BeforeTheEnd,
                                               [this, &banner, target, value](float share) {
                                                   const engine::Vec2 p = banner.anchoredPosition();
                                                   // The test looks at the sliding axis alone, and
                                                   // returning true ends the move.
                                                   if (engine::approximately(SlidesAlongX() ? p.x : p.y, value)) {
                                                       banner.setAnchoredPosition(target);
                                                       return true;
                                                   }
                                                   // The share applies to the distance left, not to the
                                                   // whole way. From 100 toward 0, a share of 0.25
                                                   // gives 75, and a following share of 0.5 gives 37.5.
                                                   banner.setAnchoredPosition(p + (target - p) * share);
                                                   return false;
                                               });
}

AnchorPresets SlidingNotification::GetAnchorPresets(SlidingSide slidingSide) {
    switch (slidingSide) {
        case SlidingSide::Top: return AnchorPresets::TopCenter;
        case SlidingSide::Bottom: return AnchorPresets::BottomCenter;
        case SlidingSide::Left: return AnchorPresets::MiddleLeft;
        case SlidingSide::Right: return AnchorPresets::MiddleRight;
    }
    throwBadSide(slidingSide);
}

PivotPresets SlidingNotification::GetPivot(SlidingSide slidingSide) {
    switch (slidingSide) {
        case SlidingSide::Top: return PivotPresets::TopCenter;
        case SlidingSide::Bottom: return PivotPresets::BottomCenter;
        case SlidingSide::Left: return PivotPresets::MiddleLeft;
        case SlidingSide::Right: return PivotPresets::MiddleRight;
    }
    throwBadSide(slidingSide);
}

// One banner size outward on the sliding axis, and the matching part of _offset along the edge;
// the other part of _offset goes unused. A 300 by 80 banner starts at y = 80 for Top and at x =
// -300 for Left. The size is read on each call, so a resized banner gets a new start position.
engine::Vec2 SlidingNotification::GetOffset(SlidingSide slidingSide) {
    const float w = Banner().width();
    const float h = Banner().height();
    switch (slidingSide) {
        case SlidingSide::Top: return {_offset.x, h};
        case SlidingSide::Bottom: return {_offset.x, -h};
        case SlidingSide::Left: return {-w, _offset.y};
        case SlidingSide::Right: return {w, _offset.y};
    }
    throwBadSide(slidingSide);
}

float SlidingNotification::GetResetPosition() {
    const engine::Vec2 start = GetStartPosition();
    return SlidesAlongX() ? start.x : start.y;
}

}  // namespace Notifications
