/*
 * Holds the steps the concrete panels share: taking a record from the handler, requesting its
 * close and answering the requester. A button click only sends a request; hiding waits until the
 * handler delivers the Close to ShowNotification.
 */
#include "game/notifications/notification_panel.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_helper.hpp"

namespace Notifications {

void NotificationPanel::ShowNotification(NotificationData nData) {
    if (nData.NotifyCallType == NotifyCallType::Close && !IsShown()) {
        // A hidden panel has nothing to close; reporting done at once keeps DequeueNotification
        // from waiting on it.
        _notifyOnClose = true;
        return;
    }
    Show(nData);
}

bool NotificationPanel::IsShown() const { return gameObject().activeInHierarchy(); }

void NotificationPanel::SendCloseOf(const NotificationData& shown) {
    // The kind routes the Close to a panel, while notifier and title are what the handler matches.
    NotificationHelper::SendNotification(runtime(), _type, shown.Context, shown.Text, shown.Notifier, NotifyCallType::Close,
                                         GraphicPanelType::None, nullptr);
}

void NotificationPanel::CloseAndNotify(const NotificationData& shown, std::optional<std::string> notifyData, bool accepted,
                                       bool rejected) {
    // Sent first, so an Open that Notify sends in turn is held while this Close goes ahead.
    SendCloseOf(shown);
    if (INotifier* notifier = shown.Notifier.get()) notifier->Notify(std::move(notifyData), accepted, rejected);
}

void NotificationPanel::SetLabel(const engine::Ref<engine::Text>& label, const std::optional<std::string>& text) {
    if (label) label->setText(text.value_or(""));
}

void NotificationPanel::ReplaceClickHandler(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (!button) return;
    // Without this, a click would also run the handler bound for an earlier record.
    button->onClick().removeAllListeners();
    button->onClick().addListener(std::move(handler));
}

}  // namespace Notifications
