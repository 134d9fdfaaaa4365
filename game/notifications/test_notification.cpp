/*
 * Sends sample notifications of several kinds and logs the answers. Each public action picks a
 * kind, a text and open or close, and passes them to Send, which adds the shared context and this
 * object as the notifier. Answers come back through Notify. The loading and progress samples have
 * a separate action for their close, which works on the notification opened before it.
 */
#include "game/notifications/test_notification.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/sprite.hpp"
#include "game/notifications/notification_helper.hpp"

namespace Notifications {

namespace {
// Opens and closes both carry this context. A close is matched by notifier and context, so using a
// different one for either would leave the notification open.
constexpr std::string_view kContext = "Test Notification";
constexpr std::string_view kTesting = "Testing Notification";
constexpr std::string_view kTested = "Notification Tested";
constexpr std::string_view kBannerText = "This is a Test Notification";
}  // namespace

// Two paragraphs with a blank line between them, far longer than the other samples, so the panels
// that get it must cope with wrapped text.
const std::string_view TestNotification::kFillerText =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
    "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
    "laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
    "voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur sint occaecat "
    "cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum. "
    "Curabitur pretium tincidunt lacus, nulla gravida orci a odio, nullam varius turpis et "
    "commodo pharetra, est eros bibendum elit, nec luctus magna felis sollicitudin mauris.\n\n"
    "Integer in mauris eu nibh euismod gravida. Duis ac tellus et risus vulputate vehicula. Donec "
    "lobortis risus a elit. Etiam tempor, ut ullamcorper, ligula eu tempor congue, eros est "
    "euismod turpis, id tincidunt sapien risus a quam. Maecenas fermentum consequat mi, donec "
    "fermentum pellentesque malesuada nulla, a mi duis sapien sem, aliquet nec commodo eget, "
    "consequat quis neque. Aliquam faucibus, elit ut dictum aliquet, felis nisl adipiscing "
    "sapien, sed malesuada diam lacus eget erat. Cras mollis scelerisque nunc. Nullam arcu. "
    "Aliquam consequat. Fusce convallis, mauris imperdiet gravida bibendum, nisl turpis suscipit "
    "mauris, sed placerat ipsum urna sed risus. Proin nec augue.";

// The strings are the names by which the actions can be called, so they must stay in step with
// whatever calls them.
void TestNotification::Reflect(engine::TypeBuilder<TestNotification>& t) {
    t.field<&TestNotification::_sprite>("_sprite")
        .op<&TestNotification::ShowInfoPanel>("ShowInfoPanel")
        .op<&TestNotification::ShowFieldPanel>("ShowFieldPanel")
        .op<&TestNotification::ShowProgressNotification>("ShowProgressNotification")
        .op<&TestNotification::HideProgressNotification>("HideProgressNotification")
        .op<&TestNotification::ShowLoadingScreen>("ShowLoadingScreen")
        .op<&TestNotification::HideLoadingScreenNotification>("HideLoadingScreenNotification")
        .op<&TestNotification::SimpleSlideNotification>("SimpleSlideNotification")
        .op<&TestNotification::ResponseSlideNotification>("ResponseSlideNotification")
        .op<&TestNotification::ShowGraphicPanel>("ShowGraphicPanel");
}

void TestNotification::ShowInfoPanel() { Send(NotificationType::Info, kFillerText, NotifyCallType::Open); }
void TestNotification::ShowFieldPanel() { Send(NotificationType::SingleRequiredField, kFillerText, NotifyCallType::Open); }
void TestNotification::ShowProgressNotification() { Send(NotificationType::Progress, kTesting, NotifyCallType::Open); }
// The close brings its own text: the progress panel shows it in place of the opening text for the
// 0.75 s before it hides.
void TestNotification::HideProgressNotification() { Send(NotificationType::Progress, kTested, NotifyCallType::Close); }
void TestNotification::ShowLoadingScreen() { Send(NotificationType::LoadingScreen, kTesting, NotifyCallType::Open); }
void TestNotification::HideLoadingScreenNotification() {
    Send(NotificationType::LoadingScreen, kTested, NotifyCallType::Close);
}
// Needs no matching close action, because the text banner sends its own close once it has slid
// out.
void TestNotification::SimpleSlideNotification() { Send(NotificationType::SlidingText, kBannerText, NotifyCallType::Open); }
// Stays open until a button is pressed; the banner then sends the close and reports the answer to
// Notify.
void TestNotification::ResponseSlideNotification() {
    Send(NotificationType::SlidingResponse, kBannerText, NotifyCallType::Open);
}
// The one sample that names a graphic type and passes a picture; the others use Send's defaults
// for both.
void TestNotification::ShowGraphicPanel() {
    Send(NotificationType::GraphicWindow, kBannerText, NotifyCallType::Open, GraphicPanelType::Custom, _sprite);
}

// The three parts are tested separately, so one answer can write several lines or none. The accept
// button of the response banner sends an empty text with accepted set, which logs just "Accepted".
void TestNotification::Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) {
    if (notifyData && !notifyData->empty()) runtime().log().info(*notifyData);
    if (accepted) runtime().log().info("Accepted");
    if (rejected) runtime().log().info("Declined");
}

void TestNotification::Send(Notifications::NotificationType type, std::string_view text, NotifyCallType callType,
                            GraphicPanelType graphicType, std::shared_ptr<engine::Sprite> graphic) {
    // The views are copied into strings the request owns. Passing this object as the notifier is
    // what brings the answers back to Notify.
    NotificationHelper::SendNotification(runtime(), type, std::string(kContext), std::string(text), this, callType,
                                         graphicType, std::move(graphic));
}

}  // namespace Notifications
