#pragma once
// Base of every panel and banner. The handler finds a panel by the kind it serves and drives it
// through its notification interface; the panel learns its handler one frame after the handler
// starts.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "game/notifications/i_notification.hpp"

namespace Notifications {

class NotificationHandler;

class LobbyNotification : public engine::Component {
public:
    void SetHandler(NotificationHandler& notificationHandler);
    // The panel's notification interface: the panel itself once created, when it implements one.
    const engine::Ref<INotification>& Notification() const { return _notification; }

protected:
    void Awake() override;
    void SetNotification(engine::Ref<INotification> notification) { _notification = std::move(notification); }

    // The editor-set fields every panel shares, registered by each panel type's Reflect.
    template <class T>
    static void reflectLobbyNotification(engine::TypeBuilder<T>& t) {
        t.template field<&T::_type>("_type");
    }

    // The kind this panel serves; scene data, not derived from the panel's class.
    Notifications::NotificationType _type = Notifications::NotificationType::Info;
    engine::Ref<NotificationHandler> Handler;

private:
    engine::Ref<INotification> _notification;
};

}  // namespace Notifications
