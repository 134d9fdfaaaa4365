#pragma once
// A titled message with one text field, a continue button that closes the notification and hands
// the requester what was typed, and a close button that only closes it.

#include "engine/core/ref.hpp"
#include "game/notifications/lobby_notification.hpp"

namespace engine {
class Button;
class InputField;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class FieldPanel final : public LobbyNotification {
public:
    static void Reflect(engine::TypeBuilder<FieldPanel>& t);

protected:
    void Awake() override;
    void Open(const NotificationData& nData) override;
    void Close(const NotificationData& nData) override;

private:
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::InputField> _field;
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace Notifications
