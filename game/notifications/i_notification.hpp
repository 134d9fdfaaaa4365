#pragma once
// What a panel shows the handler: the kind it serves, its done flag, and delivery of one record.

#include "game/notifications/notification_data.hpp"

namespace Notifications {

class INotification {
public:
    virtual ~INotification() = default;
    virtual Notifications::NotificationType NotificationType() const = 0;
    // After delivering a close out of its close queue, the handler waits while this is false.
    virtual bool NotifyOnClose() const = 0;
    virtual void ShowNotification(NotificationData nData) = 0;
};

}  // namespace Notifications
