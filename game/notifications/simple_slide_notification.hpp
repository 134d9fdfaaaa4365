#pragma once
// The sliding text banner: a title and a text; it plays its sound, slides in, stays a while, slides
// out and then closes its own notification. It never calls the requester back.

#include <memory>

#include "engine/core/ref.hpp"
#include "game/notifications/sliding_notification.hpp"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace Notifications {

class SimpleSlideNotification final : public SlidingNotification {
public:
    static void Reflect(engine::TypeBuilder<SimpleSlideNotification>& t);

    // Starts the show sequence again from the beginning.
    void SlideNotification();

protected:
    void Awake() override;
    void Open(const NotificationData& nData) override;
    void Close(const NotificationData& nData) override;
    engine::Routine ShowNotification() override;

private:
    void CloseNotification();
    void PlaySlideSound();

    float _stayTime = 0;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    std::shared_ptr<engine::AudioClip> _slideSound;
};

}  // namespace Notifications
