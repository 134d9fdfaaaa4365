#pragma once
// A panel with one line of text that hides itself 0.75 s after its close, so the close text ("Ad
// Loaded") stays readable. The loading and progress panels differ only in when they are done.
//
// Every close hides the panel 0.75 s later, even when an Open came in between: the handler waits
// on the progress panel until that hide, and the newer notification's own close, reaching a panel
// that is already off, then only marks it done.
//
// A loader on the panel (_spinner, optional) turns while the panel waits and stops at the close, so
// "Ad Loaded" never shows beside a ring still spinning.

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/radial_loading.hpp"
#include "game/notifications/lobby_notification.hpp"

namespace Notifications {

class SelfHidingPanel : public LobbyNotification {
protected:
    explicit SelfHidingPanel(DoneWhen doneWhen) : LobbyNotification(doneWhen) {}

    template <class T>
    static void reflectSelfHidingPanel(engine::TypeBuilder<T>& t) {
        reflectLobbyNotification(t);
        t.template field<&T::_progress>("_progress")
            .template field<&T::_spinner>("_spinner")
            .template op<&T::DisableObject>("DisableObject");
    }

    void Awake() override;
    void Open(const NotificationData& nData) override;
    void Close(const NotificationData& nData) override;
    void DisableObject() { SwitchOff(); }

    engine::Ref<engine::Text> _progress;
    engine::Ref<UI::RadialLoading> _spinner;
};

}  // namespace Notifications
