#include "game/notifications/lobby_notification.hpp"

#include "game/notifications/notification_handler.hpp"

namespace Notifications {

// Panels that override Awake call this first, so the handler can drive them from the start.
void LobbyNotification::Awake() { _notification = engine::refAs<INotification>(this); }

void LobbyNotification::SetHandler(NotificationHandler& notificationHandler) { Handler = &notificationHandler; }

}  // namespace Notifications
