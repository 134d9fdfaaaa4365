/*
 * Shows a record with an empty text field and ties both buttons to that record. Open installs the
 * click handlers, and a click sends the close through the base class. Only the continue button
 * also passes the field's text to the requester.
 */
#include "game/notifications/field_panel.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace Notifications {

void FieldPanel::Reflect(engine::TypeBuilder<FieldPanel>& t) {
    reflectLobbyNotification(t);
    t.field<&FieldPanel::_description>("_description")
        .field<&FieldPanel::_title>("_title")
        .field<&FieldPanel::_field>("_field")
        .field<&FieldPanel::_continue>("_continue")
        .field<&FieldPanel::_closeButton>("_closeButton");
}

void FieldPanel::Awake() {
    LobbyNotification::Awake();
    checkReference(_description, "_description");
    checkReference(_title, "_title");
    checkReference(_field, "_field");
    checkReference(_continue, "_continue");
    checkReference(_closeButton, "_closeButton");
    // Hidden until the first Open; the base Awake has already made the panel reachable for the
    // handler.
    gameObject().setActive(false);
}

void FieldPanel::Open(const NotificationData& nData) {
    ReplaceClickHandler(_closeButton, [this, nData] { SendCloseOf(nData); });
    // Clears what was typed for an earlier notification, so it cannot be sent as the answer to
    // this one.
    if (_field) _field->setText("");
    SetLabel(_description, nData.Text);
    SetLabel(_title, nData.Context);
    gameObject().setActive(true);
    // Whatever was typed, possibly nothing: the requester decides what it accepts.
    ReplaceClickHandler(_continue, [this, nData] {
        // The text is read at the click, not when the panel opens.
        CloseAndNotify(nData, _field ? _field->text() : std::string(), false, false);
    });
}

// The close button is given every record the panel takes, its close too.
void FieldPanel::Close(const NotificationData& nData) {
    ReplaceClickHandler(_closeButton, [this, nData] { SendCloseOf(nData); });
    LobbyNotification::Close(nData);
}

}  // namespace Notifications
