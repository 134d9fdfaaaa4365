/*
 * Packs the arguments of a request into one NotificationData record and gives it to the runtime's
 * handler, and chooses the caption for a button. The two jobs share no state.
 */
#include "game/notifications/notification_helper.hpp"

#include <string_view>

#include "engine/ui/utf8.hpp"
#include "game/notifications/notification_handler.hpp"

namespace Notifications {

void NotificationHelper::SendNotification(engine::Runtime& runtime, NotificationType type,
                                          std::optional<std::string> context, std::optional<std::string> msg,
                                          engine::Ref<INotifier> notifier, NotifyCallType callType,
                                          GraphicPanelType graphicType, std::shared_ptr<engine::Sprite> graphic) {
    NotificationHandler* handler = NotificationHandler::Instance(runtime);
    // Checked before the record is built, so a dropped request does no further work.
    if (!handler) return;
    NotificationData data;
    data.NotifyType = type;
    data.Notifier = std::move(notifier);
    data.Context = std::move(context);
    data.Text = std::move(msg);
    data.NotifyCallType = callType;
    data.GraphicType = graphicType;
    data.Graphic = std::move(graphic);
    handler->HandleNotificationPanel(std::move(data));
}

namespace {

// The characters with Unicode's White_Space property.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// A malformed character (U+FFFD) is visible.
bool isBlank(std::string_view text) {
    // Steps by whole characters, so codePoint reads at the start of each one. Empty text never
    // enters the loop and counts as blank.
    for (std::size_t at = 0; at < text.size(); at = engine::utf8::next(text, at)) {
        if (!isWhiteSpace(engine::utf8::codePoint(text, at))) return false;
    }
    return true;
}

}  // namespace

std::string NotificationHelper::GetButtonText(const std::optional<std::string>& textToSet,
                                              const std::string& defaultValue) {
    // The absent case is tested first, since the text may be read only when present. The chosen
    // text is copied untrimmed: "  OK" keeps its two spaces, while "  " gives the default.
    return textToSet && !isBlank(*textToSet) ? *textToSet : defaultValue;
}

}  // namespace Notifications
