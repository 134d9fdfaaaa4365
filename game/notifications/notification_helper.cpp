/*
 * Builds a request record for the runtime's handler, and separately picks a button's caption by
 * looking for visible characters. Queueing is left to the handler, and its exception for an
 * invalid call type passes through to the caller. The caption test walks UTF-8 text one code point
 * at a time and stops at the first that is not white space.
 */
#include "game/notifications/notification_helper.hpp"

#include <string_view>

#include "game/notifications/notification_handler.hpp"

namespace Notifications {

void NotificationHelper::SendNotification(engine::Runtime& runtime, NotificationType type,
                                          std::optional<std::string> context, std::optional<std::string> msg,
                                          engine::Ref<INotifier> notifier, NotifyCallType callType,
                                          GraphicPanelType graphicType, std::shared_ptr<engine::Sprite> graphic) {
    NotificationHandler* handler = NotificationHandler::Instance(runtime);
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

// The code point at the start of `text` and its length in bytes. A malformed or overlong
// sequence reads as one byte of U+FFFD, which is visible: an overlong space is no space.
std::pair<char32_t, std::size_t> decode(std::string_view text) {
    constexpr char32_t kInvalid = 0xFFFD;
    // The text must not be empty, since its first byte is read unchecked; isBlank tests that
    // before each call.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return {kInvalid, 1};
    // The mask keeps the lead byte's payload bits. For E2 80 83 the length is 3 and the mask 0x0F,
    // so c starts at 2, becomes 0x80, then 0x2003, which counts as white space.
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {kInvalid, 1};
        c = (c << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms: C0 A0 decodes to 0x20, below the 0x80 that two bytes must reach.
    if (c < kShortest[length]) return {kInvalid, 1};
    return {c, length};
}

bool isBlank(std::string_view text) {
    while (!text.empty()) {
        const auto [c, length] = decode(text);
        if (!isWhiteSpace(c)) return false;
        // The length is at least 1 and never exceeds what is left, so the loop ends.
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::string NotificationHelper::GetButtonText(const std::optional<std::string>& textToSet,
                                              const std::string& defaultValue) {
    return textToSet && !isBlank(*textToSet) ? *textToSet : defaultValue;
}

}  // namespace Notifications
