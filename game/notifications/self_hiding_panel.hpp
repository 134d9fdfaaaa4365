#pragma once
// A panel with one line of text that hides itself 0.75 s after its close, so the close text ("Ad
// Loaded") stays readable. The loading and progress panels differ only in their done flag: while
// open and after switching off.
//
// An Open cancels a pending hide, so a stale hide never takes a newer notification off screen.
// The close it cancels is then done as far as the handler is concerned: the handler may be
// waiting for it and, holding the newer notification's close back until then, would otherwise
// wait for ever.
//
// A loader on the panel (_spinner, optional) turns while the panel waits and stops at the close, so
// "Ad Loaded" never shows beside a ring still spinning.

#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/radial_loading.hpp"
#include "game/notifications/notification_panel.hpp"

namespace Notifications {

class SelfHidingPanel : public NotificationPanel {
protected:
    struct DoneFlags {
        bool whileOpen;
        bool afterHiding;
    };
    explicit SelfHidingPanel(DoneFlags flags) : _flags(flags) {}

    template <class T>
    static void reflectSelfHidingPanel(engine::TypeBuilder<T>& t) {
        reflectLobbyNotification(t);
        t.template field<&T::_progress>("_progress")
            .template field<&T::_spinner>("_spinner")
            .template op<&T::DisableObject>("DisableObject");
    }

    void Awake() override;
    void Show(const NotificationData& nData) override;
    void DisableObject();

    engine::Ref<engine::Text> _progress;
    engine::Ref<UI::RadialLoading> _spinner;

private:
    DoneFlags _flags;
    bool _hidePending = false;
};

}  // namespace Notifications
