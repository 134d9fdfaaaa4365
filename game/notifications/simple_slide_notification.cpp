/*
 * Runs the text banner from opening to its own close. Open keeps the record, fills the labels and
 * starts a routine that slides the banner in, waits, slides it out and then sends the close built
 * from that record. Close cuts this short and slides the banner out at once.
 */
#include "game/notifications/simple_slide_notification.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/helpers/enumerator_helper.hpp"

namespace Notifications {

void SimpleSlideNotification::Reflect(engine::TypeBuilder<SimpleSlideNotification>& t) {
    reflectSlidingNotification(t);
    // These times are declared in the sliding base, but its reflect helper leaves them out, so
    // they are listed here.
    t.field<&SimpleSlideNotification::_showTime>("_showTime")
        .field<&SimpleSlideNotification::_hideTime>("_hideTime")
        .field<&SimpleSlideNotification::_stayTime>("_stayTime")
        .field<&SimpleSlideNotification::_title>("_title")
        .field<&SimpleSlideNotification::_description>("_description")
        .field<&SimpleSlideNotification::_slideSound>("_slideSound")
        .op<&SimpleSlideNotification::SlideNotification>("SlideNotification");
}

void SimpleSlideNotification::Awake() {
    LobbyNotification::Awake();
    checkReference(_title, "_title");
    checkReference(_description, "_description");
    checkReference(_slideSound, "_slideSound");
}

void SimpleSlideNotification::Open(const NotificationData& nData) {
    // Kept because the routine outlives this call and needs the record for its close at the end.
    NData = nData;
    // Must come before the routine starts, as routines do not run on inactive objects.
    gameObject().setActive(true);
    PlaceOnFirstOpen();
    SetLabel(_title, nData.Context);
    SetLabel(_description, nData.Text);
    PlaySlideSound();
    SlideNotification();
}

void SimpleSlideNotification::Close(const NotificationData& nData) {
    NData = nData;
    // A show left running would go on with its later steps, moving the banner against the slide
    // out.
    if (ShowSlideNotificationCo) stopRoutine(ShowSlideNotificationCo);
    if (HideSlideNotificationCo) stopRoutine(HideSlideNotificationCo);
    startRoutine(HideSlideNotificationCo, HideNotification());
}

// Without an audio manager the banner slides in silence.
void SimpleSlideNotification::PlaySlideSound() {
    if (AudioManager* audio = AudioManager::Instance(runtime())) audio->PlayEffect(_slideSound);
}

void SimpleSlideNotification::SlideNotification() {
    if (ShowSlideNotificationCo) stopRoutine(ShowSlideNotificationCo);
    startRoutine(ShowSlideNotificationCo, ShowNotification());
}

engine::Routine SimpleSlideNotification::ShowNotification() {
    // A banner still in view from an earlier notice leaves first; one already out of view has
    // nothing to travel.
    co_await HideNotification();
    PlaceAtStart();
    co_await SlidingNotificationTo(0, _showTime);
    co_await HelperClasses::EnumeratorHelper::AddDelay(runtime(), _stayTime);
    co_await HideNotification();
    CloseNotification();
}

void SimpleSlideNotification::CloseNotification() { SendCloseOf(NData); }

}  // namespace Notifications
