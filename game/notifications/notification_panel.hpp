#pragma once
// What every panel and banner shares: the kind it serves, its done flag, and the way a panel with
// buttons closes the notification it showed before telling the requester.
//
// A close for a panel that is already switched off only sets the done flag: routines and delayed
// calls do not run on inactive objects, so anything else it started would never finish and the
// handler, waiting on the flag, would stall.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "game/notifications/i_notification.hpp"
#include "game/notifications/lobby_notification.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Notifications {

class NotificationPanel : public LobbyNotification, public INotification {
public:
    Notifications::NotificationType NotificationType() const final { return _type; }
    bool NotifyOnClose() const final { return _notifyOnClose; }
    void ShowNotification(NotificationData nData) final;

protected:
    // Delivery of a record to a panel that is on, or of an Open to one that is off.
    virtual void Show(const NotificationData& nData) = 0;

    void SetNotifyOnClose(bool done) { _notifyOnClose = done; }
    // The close of a panel that hides at once: switched off, and done.
    void HideAndMarkDone() {
        gameObject().setActive(false);
        SetNotifyOnClose(true);
    }
    bool IsShown() const;
    // Sends the close of `shown` (its kind, notifier, context and text; no picture).
    void SendCloseOf(const NotificationData& shown);
    // The answer of a button: the close first, so the requester hears it while the panel is up.
    void CloseAndNotify(const NotificationData& shown, std::optional<std::string> notifyData, bool accepted, bool rejected);

    // An absent text shows as empty. A label or button the scene left out is skipped (Awake
    // reported it).
    static void SetLabel(const engine::Ref<engine::Text>& label, const std::optional<std::string>& text);
    // Takes out the click handlers code added before, so only the latest record is reported.
    static void ReplaceClickHandler(const engine::Ref<engine::Button>& button, std::function<void()> handler);

private:
    bool _notifyOnClose = false;
};

}  // namespace Notifications
