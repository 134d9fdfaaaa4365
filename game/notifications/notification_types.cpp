/*
 * Fills the engine's type registry with the enumerations, the record, the interfaces and the
 * components of this folder. Each entry pairs a C++ type with a string, and the two are
 * independent: a class can be renamed freely, but changing its string breaks the scenes that use
 * it.
 */
#include "game/notifications/notification_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/notifications/developer_overlay.hpp"
#include "game/notifications/field_panel.hpp"
#include "game/notifications/graphic_panel.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/info_panel.hpp"
#include "game/notifications/loading_panel.hpp"
#include "game/notifications/notification_handler.hpp"
#include "game/notifications/progress_panel.hpp"
#include "game/notifications/response_slide_notification.hpp"
#include "game/notifications/simple_slide_notification.hpp"
#include "game/notifications/sliding_side.hpp"
#include "game/notifications/test_notification.hpp"

namespace Notifications {

void registerNotificationTypes(engine::TypeRegistry& r) {
    // The name tables stand beside the enumerations, so a new value needs its row there, not here.
    r.enumeration<NotificationType>("NotificationType", kNotificationTypeNames);
    r.enumeration<NotifyCallType>("NotifyCallType", kNotifyCallTypeNames);
    r.enumeration<GraphicPanelType>("GraphicPanelType", kGraphicPanelTypeNames);
    r.enumeration<SlidingSide>("SlidingSide", kSlidingSideNames);
    r.record<GraphicsForPanel>("GraphicsForPanel");
    r.interface<INotifier>("INotifier");
    r.interface<INotification>("INotification");
    r.interface<LobbyNotification>("LobbyNotification");
    r.component<NotificationHandler>("NotificationHandler");
    r.component<InfoPanel>("InfoPanel");
    r.component<FieldPanel>("FieldPanel");
    r.component<GraphicPanel>("GraphicPanel");
    r.component<LoadingPanel>("LoadingPanel");
    r.component<ProgressPanel>("ProgressPanel");
    // The sliding base class has no entry of its own: each banner's Reflect adds the shared fields
    // for its own type.
    r.component<SimpleSlideNotification>("SimpleSlideNotification");
    r.component<ResponseSlideNotification>("ResponseSlideNotification");
    r.component<TestNotification>("TestNotification");
    r.component<DeveloperOverlay>("DeveloperOverlay");
}

}  // namespace Notifications
