#pragma once
// A banner that slides into view from the middle of one screen edge and back out. Anchor and pivot
// sit on the middle of that edge, so 0 on the sliding axis is flush with the edge and one banner
// size outward is just out of view; the offset places it along the edge.
//
// Start-up can meet the first notice in the same frame, in either order: the rectangle is taken
// when first needed, a notice that comes first places the banner out of view itself, and the
// start-up then leaves an opened banner alone.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/helpers/ui_helper.hpp"
#include "game/notifications/lobby_notification.hpp"
#include "game/notifications/sliding_side.hpp"

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class SlidingNotification : public LobbyNotification {
protected:
    template <class T>
    static void reflectSlidingNotification(engine::TypeBuilder<T>& t) {
        reflectLobbyNotification(t);
        t.template field<&T::_offset>("_offset").template field<&T::_slidingSide>("_slidingSide");
    }

    void Start() override;

    using LobbyNotification::ShowNotification;
    // The show sequence and the slide out.
    virtual engine::Routine ShowNotification() = 0;
    engine::Routine HideNotification();

    // Moves toward `value` on the sliding axis, a growing share of the rest each frame; snaps on
    // once within tolerance, or stops where it is after `maxTime`.
    engine::Routine SlidingNotificationTo(float value, float maxTime);
    // Pivot and anchors of the edge, which also put the banner at its start position.
    void PlaceAtStart();

    static HelperClasses::AnchorPresets GetAnchorPresets(SlidingSide slidingSide);
    static HelperClasses::PivotPresets GetPivot(SlidingSide slidingSide);
    engine::Vec2 GetOffset(SlidingSide slidingSide);
    float GetResetPosition();
    engine::Vec2 GetStartPosition() { return GetOffset(_slidingSide); }

    engine::RectTransform& Banner();
    // Every Open calls this before it shows the banner.
    void PlaceOnFirstOpen();

    engine::Vec2 _offset{};
    SlidingSide _slidingSide = SlidingSide::Top;
    float _showTime = 0;
    float _hideTime = 0;
    NotificationData NData;
    engine::RoutineHandle ShowSlideNotificationCo;
    engine::RoutineHandle HideSlideNotificationCo;

private:
    // One frame after start: out of view and switched off, unless a notice came first.
    engine::Routine StartUp();
    void PlaceOutOfView();
    bool SlidesAlongX() const { return _slidingSide == SlidingSide::Left || _slidingSide == SlidingSide::Right; }

    engine::Ref<engine::RectTransform> BannerRect;
    bool _placed = false;
};

}  // namespace Notifications
