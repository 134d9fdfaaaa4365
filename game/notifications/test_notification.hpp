#pragma once
// A panel of buttons for trying out every kind of notification, with itself as the requester; the
// answers it hears go to the log ("Accepted", "Declined", or the text typed).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_data.hpp"

namespace engine {
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class TestNotification final : public engine::Component, public INotifier {
public:
    static void Reflect(engine::TypeBuilder<TestNotification>& t);

    // Two paragraphs of placeholder text, 1,300 characters, for the panels that show long bodies.
    static const std::string_view kFillerText;

    void ShowInfoPanel();
    void ShowFieldPanel();
    void ShowProgressNotification();
    void HideProgressNotification();
    void ShowLoadingScreen();
    void HideLoadingScreenNotification();
    void SimpleSlideNotification();
    void ResponseSlideNotification();
    void ShowGraphicPanel();

    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override;

private:
    void Send(Notifications::NotificationType type, std::string_view text, NotifyCallType callType,
              GraphicPanelType graphicType = GraphicPanelType::None, std::shared_ptr<engine::Sprite> graphic = nullptr);

    std::shared_ptr<engine::Sprite> _sprite;
};

}  // namespace Notifications
