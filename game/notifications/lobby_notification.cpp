/*
 * Passes each record to the panel's Open or Close and keeps the done flag the handler waits on. A
 * button's answer travels the other way, as a new Close record followed by a call to the
 * requester. The panel can be reached only after Awake has run.
 */
#include "game/notifications/lobby_notification.hpp"

#include <stdexcept>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_handler.hpp"
#include "game/notifications/notification_helper.hpp"

namespace Notifications {

void LobbyNotification::Awake() { _created = true; }

engine::Ref<INotification> LobbyNotification::Notification() {
    // The handler passes over a panel whose interface is empty.
    if (!_created) return {};
    return engine::Ref<INotification>(this, *this);
}

void LobbyNotification::SetHandler(NotificationHandler& notificationHandler) { Handler = &notificationHandler; }

void LobbyNotification::ShowNotification(NotificationData nData) {
    switch (nData.NotifyCallType) {
        case NotifyCallType::Open:
            // Clears a done state left by an earlier close, except for Opened panels, which are
            // done at once.
            _notifyOnClose = _doneWhen == DoneWhen::Opened;
            Open(nData);
            return;
        case NotifyCallType::Close:
            if (IsShown()) Close(nData);
            // Asked again because Close may have switched the panel off. A Hidden panel still on
            // screen stays not done until SwitchOff.
            if (!IsShown() || _doneWhen == DoneWhen::Closed) _notifyOnClose = true;
            return;
    }
    throw std::out_of_range("NotifyCallType: neither Open nor Close");
}

void LobbyNotification::Close(const NotificationData&) { gameObject().setActive(false); }

void LobbyNotification::SwitchOff() {
    gameObject().setActive(false);
    _notifyOnClose = _doneWhen == DoneWhen::Hidden;
}

// A panel under an inactive parent counts as not shown, even if it is switched on itself.
bool LobbyNotification::IsShown() const { return gameObject().activeInHierarchy(); }

void LobbyNotification::SendCloseOf(const NotificationData& shown) {
    // Notifier and context must be those of the shown record, since the handler matches a close by
    // these two.
    NotificationHelper::SendNotification(runtime(), _type, shown.Context, shown.Text, shown.Notifier, NotifyCallType::Close,
                                         GraphicPanelType::None, nullptr);
}

void LobbyNotification::CloseAndNotify(const NotificationData& shown, std::optional<std::string> notifyData, bool accepted,
                                       bool rejected) {
    SendCloseOf(shown);
    // A requester destroyed in the meantime reads as null; the close has still been sent.
    if (INotifier* notifier = shown.Notifier.get()) notifier->Notify(std::move(notifyData), accepted, rejected);
}

void LobbyNotification::SetLabel(const engine::Ref<engine::Text>& label, const std::optional<std::string>& text) {
    if (label) label->setText(text.value_or(""));
}

void LobbyNotification::ReplaceClickHandler(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (!button) return;
    button->onClick().removeAllListeners();
    button->onClick().addListener(std::move(handler));
}

}  // namespace Notifications
