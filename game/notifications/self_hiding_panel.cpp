#include "game/notifications/self_hiding_panel.hpp"

#include <stdexcept>

#include "engine/core/scene_object.hpp"

namespace Notifications {

namespace {
constexpr float kHideDelay = 0.75f;
}

void SelfHidingPanel::Awake() {
    NotificationPanel::Awake();
    checkReference(_progress, "_progress");
    gameObject().setActive(false);
}

void SelfHidingPanel::Show(const NotificationData& nData) {
    switch (nData.NotifyCallType) {
        case NotifyCallType::Open: {
            SetLabel(_progress, nData.Text);
            const bool stillShown = gameObject().activeSelf();
            gameObject().setActive(true);
            // Switching on plays the loader; opened again before it hid, the close had stopped it.
            if (stillShown && _spinner && _spinner->isActiveAndEnabled()) _spinner->PlayRadialLoading();
            SetNotifyOnClose(_flags.whileOpen);
            return;
        }
        case NotifyCallType::Close:
            SetLabel(_progress, nData.Text);
            if (_spinner) _spinner->StopRadialLoading();
            invoke("DisableObject", kHideDelay);
            return;
    }
    throw std::out_of_range("NotifyCallType: neither Open nor Close");
}

void SelfHidingPanel::DisableObject() {
    gameObject().setActive(false);
    SetNotifyOnClose(_flags.afterHiding);
}

}  // namespace Notifications
