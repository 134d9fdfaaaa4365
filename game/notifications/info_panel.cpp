/*
 * Shows a record's title and text and lets one button both close the notification and answer its
 * requester.
 */
#include "game/notifications/info_panel.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace Notifications {

void InfoPanel::Reflect(engine::TypeBuilder<InfoPanel>& t) {
    reflectLobbyNotification(t);
    t.field<&InfoPanel::_continue>("_continue")
        .field<&InfoPanel::_description>("_description")
        .field<&InfoPanel::_title>("_title");
}

void InfoPanel::Awake() {
    LobbyNotification::Awake();
    checkReference(_continue, "_continue");
    checkReference(_description, "_description");
    checkReference(_title, "_title");
    // Stays hidden until a record is delivered to Open.
    gameObject().setActive(false);
}

void InfoPanel::Open(const NotificationData& nData) {
    SetLabel(_description, nData.Text);
    SetLabel(_title, nData.Context);
    gameObject().setActive(true);
    // The absent value, unlike an empty string, tells the requester that this panel has no text to
    // give.
    ReplaceClickHandler(_continue, [this, nData] { CloseAndNotify(nData, std::nullopt, false, false); });
}

}  // namespace Notifications
