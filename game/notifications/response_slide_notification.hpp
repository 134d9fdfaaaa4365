#pragma once
// The accept/decline banner: a title, a text and two buttons. It slides in and stays until the
// player answers; either button slides it out, closes the notification and tells the requester.

#include "engine/core/ref.hpp"
#include "game/notifications/sliding_notification.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Notifications {

class ResponseSlideNotification final : public SlidingNotification {
public:
    static void Reflect(engine::TypeBuilder<ResponseSlideNotification>& t);

protected:
    void Awake() override;
    void Open(const NotificationData& nData) override;
    // A close does not move the banner: only its own buttons slide it out.
    void Close(const NotificationData&) override {}
    engine::Routine ShowNotification() override;

private:
    void Answer(const NotificationData& shown, bool accepted);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Button> _accept;
    engine::Ref<engine::Button> _decline;
};

}  // namespace Notifications
