#include "game/notifications/self_hiding_panel.hpp"

#include "engine/core/scene_object.hpp"

namespace Notifications {

namespace {
constexpr float kHideDelay = 0.75f;
}

void SelfHidingPanel::Awake() {
    LobbyNotification::Awake();
    checkReference(_progress, "_progress");
    gameObject().setActive(false);
}

void SelfHidingPanel::Open(const NotificationData& nData) {
    SetLabel(_progress, nData.Text);
    const bool stillShown = gameObject().activeSelf();
    gameObject().setActive(true);
    // Switching on plays the loader; opened again before it hid, the close had stopped it.
    if (stillShown && _spinner && _spinner->isActiveAndEnabled()) _spinner->PlayRadialLoading();
}

void SelfHidingPanel::Close(const NotificationData& nData) {
    SetLabel(_progress, nData.Text);
    if (_spinner) _spinner->StopRadialLoading();
    invoke("DisableObject", kHideDelay);
}

}  // namespace Notifications
