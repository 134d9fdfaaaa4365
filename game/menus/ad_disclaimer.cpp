/*
 * Opens and closes one sliding text by sending notifications with itself as the notifier. Start
 * launches a routine that flips the toggle a frame later, and the toggle picks between
 * ShowDisclaimer and HideDisclaimer, which both end in send.
 */
#include "game/menus/ad_disclaimer.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/notifications/notification_helper.hpp"

namespace UI {

void ADDisclaimer::Reflect(engine::TypeBuilder<ADDisclaimer>& t) {
    t.op<&ADDisclaimer::ToggleDisclaimer>("ToggleDisclaimer")
        .op<&ADDisclaimer::ShowDisclaimer>("ShowDisclaimer")
        .op<&ADDisclaimer::HideDisclaimer>("HideDisclaimer");
}

void ADDisclaimer::Start() { startRoutine(Starting()); }

// One frame in, so that the banners have placed themselves out of view.
engine::Routine ADDisclaimer::Starting() {
    co_await engine::NextFrame{};
    ToggleDisclaimer();
}

void ADDisclaimer::ToggleDisclaimer() {
    // ShowDisclaimer and HideDisclaimer leave the flag alone, so a toggle goes by the last toggle,
    // not by direct calls to them.
    const bool wasShown = _toggle;
    _toggle = !_toggle;
    if (wasShown) HideDisclaimer();
    else ShowDisclaimer();
}

void ADDisclaimer::ShowDisclaimer() { send(Notifications::NotifyCallType::Open); }

void ADDisclaimer::HideDisclaimer() { send(Notifications::NotifyCallType::Close); }

void ADDisclaimer::Notify(std::optional<std::string>, bool, bool) {}

// Open and Close carry the same type, context and text, and differ in callType alone.
void ADDisclaimer::send(Notifications::NotifyCallType callType) {
    Notifications::NotificationHelper::SendNotification(runtime(), Notifications::NotificationType::SlidingText, kContext,
                                                        kText, engine::Ref<Notifications::INotifier>(this), callType,
                                                        Notifications::GraphicPanelType::None, nullptr);
}

}  // namespace UI
