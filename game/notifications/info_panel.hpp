#pragma once
// A titled message with a continue button, which closes the notification and tells the requester
// (no text, neither accepted nor rejected).

#include "engine/core/ref.hpp"
#include "game/notifications/lobby_notification.hpp"

namespace engine {
class Button;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class InfoPanel final : public LobbyNotification {
public:
    static void Reflect(engine::TypeBuilder<InfoPanel>& t);

protected:
    void Awake() override;
    void Open(const NotificationData& nData) override;

private:
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _title;
};

}  // namespace Notifications
