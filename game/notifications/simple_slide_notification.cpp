/*
 * Runs a text banner through one timed sequence, from slide in to sending its own close. An Open
 * fills the labels and starts the sequence as a routine; a Close stops whatever is moving and
 * slides the banner out. The record kept in NData links the two ends, since the sequence finishes
 * many frames after Show has returned.
 */
#include "game/notifications/simple_slide_notification.hpp"

#include <stdexcept>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/helpers/enumerator_helper.hpp"

namespace Notifications {

void SimpleSlideNotification::Reflect(engine::TypeBuilder<SimpleSlideNotification>& t) {
    reflectSlidingNotification(t);
    // The two slide times live in SlidingNotification, but its reflect helper leaves them out, so
    // they are named here. A time of 0 means the slide makes no move at all.
    t.field<&SimpleSlideNotification::_showTime>("_showTime")
        .field<&SimpleSlideNotification::_hideTime>("_hideTime")
        .field<&SimpleSlideNotification::_stayTime>("_stayTime")
        .field<&SimpleSlideNotification::_title>("_title")
        .field<&SimpleSlideNotification::_description>("_description")
        .field<&SimpleSlideNotification::_slideSound>("_slideSound")
        .op<&SimpleSlideNotification::SlideNotification>("SlideNotification");
}

void SimpleSlideNotification::Awake() {
    NotificationPanel::Awake();
    checkReference(_title, "_title");
    checkReference(_description, "_description");
    checkReference(_slideSound, "_slideSound");
}

void SimpleSlideNotification::Show(const NotificationData& nData) {
    NData = nData;
    switch (nData.NotifyCallType) {
        case NotifyCallType::Open:
            // Comes before the routine starts, because routines do not run on an inactive object.
            gameObject().setActive(true);
            PlaceOnFirstOpen();
            SetLabel(_title, nData.Context);
            SetLabel(_description, nData.Text);
            PlaySlideSound();
            SlideNotification();
            // Clears the done flag a previous close left set; otherwise the new notification would
            // count as done already.
            SetNotifyOnClose(false);
            return;
        case NotifyCallType::Close:
            // The show sequence has to stop first, or it would go on moving the banner against the
            // slide out.
            if (ShowSlideNotificationCo) stopRoutine(ShowSlideNotificationCo);
            if (HideSlideNotificationCo) stopRoutine(HideSlideNotificationCo);
            startRoutine(HideSlideNotificationCo, HideNotification());
            // Done at once, without waiting for the slide out, so the handler is not held up by
            // the animation.
            SetNotifyOnClose(true);
            return;
    }
    throw std::out_of_range("NotifyCallType: neither Open nor Close");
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
    // Brings a banner that is still in view out first. One already at its start position gets
    // through without waiting a frame. With show 0.5, stay 3 and hide 0.5 the whole run then takes
    // about 4 seconds.
    co_await HideNotification();
    // The slide out can run out of time short of its goal; this puts the banner exactly at its
    // start.
    PlaceAtStart();
    co_await SlidingNotificationTo(0, _showTime);
    co_await HelperClasses::EnumeratorHelper::AddDelay(runtime(), _stayTime);
    co_await HideNotification();
    CloseNotification();
}

void SimpleSlideNotification::CloseNotification() { SendCloseOf(NData); }

}  // namespace Notifications
