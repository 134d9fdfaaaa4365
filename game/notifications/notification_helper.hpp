#pragma once
// The one way to request or close a notification.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "game/notifications/notification_data.hpp"

namespace engine {
class Runtime;
}

namespace Notifications {

class NotificationHelper {
public:
    NotificationHelper() = delete;

    // Hands the request to the runtime's notification handler; without a live handler it is
    // dropped, silently. An Open arriving while nothing is showing is shown before this returns.
    // A requester closes its notification by sending the same notifier and context with Close.
    static void SendNotification(engine::Runtime& runtime, NotificationType type, std::optional<std::string> context,
                                 std::optional<std::string> msg, engine::Ref<INotifier> notifier,
                                 NotifyCallType callType, GraphicPanelType graphicType,
                                 std::shared_ptr<engine::Sprite> graphic);

    // `textToSet`, unless it is absent, empty or only Unicode white space: then `defaultValue`.
    // Malformed UTF-8 counts as visible.
    static std::string GetButtonText(const std::optional<std::string>& textToSet, const std::string& defaultValue);
};

}  // namespace Notifications
