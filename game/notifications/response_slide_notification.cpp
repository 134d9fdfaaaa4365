#include "game/notifications/response_slide_notification.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace Notifications {

void ResponseSlideNotification::Reflect(engine::TypeBuilder<ResponseSlideNotification>& t) {
    reflectSlidingNotification(t);
    t.field<&ResponseSlideNotification::_title>("_title")
        .field<&ResponseSlideNotification::_description>("_description")
        .field<&ResponseSlideNotification::_showTime>("_showTime")
        .field<&ResponseSlideNotification::_hideTime>("_hideTime")
        .field<&ResponseSlideNotification::_accept>("_accept")
        .field<&ResponseSlideNotification::_decline>("_decline");
}

void ResponseSlideNotification::Awake() {
    LobbyNotification::Awake();
    checkReference(_title, "_title");
    checkReference(_description, "_description");
    checkReference(_accept, "_accept");
    checkReference(_decline, "_decline");
}

void ResponseSlideNotification::Open(const NotificationData& nData) {
    gameObject().setActive(true);
    PlaceOnFirstOpen();
    SetLabel(_title, nData.Context);
    SetLabel(_description, nData.Text);
    if (ShowSlideNotificationCo) stopRoutine(ShowSlideNotificationCo);
    startRoutine(ShowSlideNotificationCo, ShowNotification());
    ReplaceClickHandler(_accept, [this, nData] { Answer(nData, true); });
    ReplaceClickHandler(_decline, [this, nData] { Answer(nData, false); });
}

engine::Routine ResponseSlideNotification::ShowNotification() {
    co_await HideNotification();
    PlaceAtStart();
    co_await SlidingNotificationTo(0, _showTime);
}

// An answer while the banner still slides in stops the slide in too, so a closed banner never
// comes back into view. One answer per question: the buttons stay on the banner while it slides
// out, and a second press would close and notify the requester twice.
void ResponseSlideNotification::Answer(const NotificationData& shown, bool accepted) {
    ReplaceClickHandler(_accept, [] {});
    ReplaceClickHandler(_decline, [] {});
    if (ShowSlideNotificationCo) stopRoutine(ShowSlideNotificationCo);
    if (HideSlideNotificationCo) stopRoutine(HideSlideNotificationCo);
    startRoutine(HideSlideNotificationCo, HideNotification());
    CloseAndNotify(shown, std::string(), accepted, !accepted);
}

}  // namespace Notifications
