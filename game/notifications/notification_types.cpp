/*
 * Registers the notification enums, the interfaces and the handler with the engine's type
 * registry, pairing each with a text name. Panel classes are registered separately, by
 * registerNotificationPanelTypes.
 */
#include "game/notifications/notification_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_handler.hpp"

namespace Notifications {

void registerNotificationTypes(engine::TypeRegistry& r) {
    // Names are spelled out by hand, so a new kind needs its own pair here. Renaming an enumerator
    // in C++ leaves the text name as it was, while changing the string breaks scene files that
    // hold the old one.
    r.enumeration<NotificationType>("NotificationType", {{"Info", NotificationType::Info},
                                                         {"SingleRequiredField", NotificationType::SingleRequiredField},
                                                         {"Progress", NotificationType::Progress},
                                                         {"LoadingScreen", NotificationType::LoadingScreen},
                                                         {"SlidingText", NotificationType::SlidingText},
                                                         {"SlidingResponse", NotificationType::SlidingResponse},
                                                         {"GraphicWindow", NotificationType::GraphicWindow}});
    r.enumeration<NotifyCallType>("NotifyCallType", {{"Open", NotifyCallType::Open}, {"Close", NotifyCallType::Close}});
    r.enumeration<GraphicPanelType>("GraphicPanelType", {{"None", GraphicPanelType::None},
                                                         {"Warning", GraphicPanelType::Warning},
                                                         {"Critical", GraphicPanelType::Critical},
                                                         {"Custom", GraphicPanelType::Custom}});
    // These are registered as interfaces rather than components; concrete panels bring in the
    // fields of LobbyNotification through reflectLobbyNotification in their own Reflect.
    r.interface<INotifier>("INotifier");
    r.interface<INotification>("INotification");
    r.interface<LobbyNotification>("LobbyNotification");
    r.component<NotificationHandler>("NotificationHandler");
}

}  // namespace Notifications
