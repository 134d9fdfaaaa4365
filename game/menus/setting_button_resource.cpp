/*
 * Carries out the settings options and reports back to the player. Opening the privacy page ends
 * in a sliding notice sent through tell, whether it worked or not. Rating is asynchronous:
 * OpenRatingPanel hands over a callback, PopupClosedMethod stores a rating in the settings, and
 * showRated swaps the icon. _hasRated mirrors the stored value, so Start has to read it before the
 * rate option can know of an earlier run's rating.
 */
#include "game/menus/setting_button_resource.hpp"

#include "engine/backend/url_opener.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/services/rating_prompt.hpp"
#include "game/notifications/notification_helper.hpp"

namespace UI {

namespace {
constexpr const char* kStoredKey = "HasRated";
}  // namespace

void SettingButtonResource::Reflect(engine::TypeBuilder<SettingButtonResource>& t) {
    t.field<&SettingButtonResource::_privacyPolicyLink>("_privacyPolicyLink")
        .field<&SettingButtonResource::_rateIcon>("_rateIcon")
        .field<&SettingButtonResource::_ratedSprite>("_ratedSprite")
        .op<&SettingButtonResource::CloseApplication>("CloseApplication")
        .op<&SettingButtonResource::OpenPrivacyPolicyWebPage>("OpenPrivacyPolicyWebPage")
        .op<&SettingButtonResource::OpenRatingPanel>("OpenRatingPanel");
}

void SettingButtonResource::Start() {
    // A player with nothing stored yet reads as 0, not rated.
    _hasRated = runtime().settings().getInt(kStoredKey, 0);
    showRated();
}

void SettingButtonResource::CloseApplication() { runtime().requestQuit(); }

void SettingButtonResource::OpenPrivacyPolicyWebPage() {
    auto* urls = runtime().service<engine::UrlOpener>();
    if (!urls) {
        tell("The privacy page cannot open here: this platform opens no pages.");
        return;
    }
    const engine::UrlOpening opened = urls->open(_privacyPolicyLink);
    // The failure text is put inside the sentence, which adds its own full stop.
    tell(opened ? std::string(kPageOpened) : "The privacy page could not open: " + opened.failure + ".");
}

// The answer comes on a later frame: it reaches this component only if it still exists then.
void SettingButtonResource::OpenRatingPanel() {
    if (_hasRated == 1) return;
    auto* prompt = runtime().service<engine::RatingPrompt>();
    if (!prompt) return;
    // The callback holds a Ref rather than a bare this, and tests it before use.
    prompt->showNow([self = engine::Ref<SettingButtonResource>(this)](engine::RatingOutcome result, const std::string& message) {
        if (self) self->PopupClosedMethod(result, message);
    });
}

void SettingButtonResource::Notify(std::optional<std::string>, bool, bool) {}

void SettingButtonResource::PopupClosedMethod(engine::RatingOutcome result, const std::string& message) {
    // The name is looked up first so that an outcome without one throws before the rating is
    // stored or the icon changed.
    const std::string_view name = engine::ratingOutcomeName(result);
    if (result == engine::RatingOutcome::Rated) {
        // The field stops further prompts in this run, the setting in later ones. Any other
        // outcome leaves both alone, so the player can be asked again.
        _hasRated = 1;
        runtime().settings().setInt(kStoredKey, 1);
        showRated();
    }
    runtime().log().info("Popup Closed-> Result: " + std::string(name) + ", Message: " + message + " -> Resume Game");
}

void SettingButtonResource::showRated() {
    // Called both at start and after a rating; without an icon or a replacement sprite the old
    // picture stays.
    if (_hasRated == 1 && _rateIcon && _ratedSprite) _rateIcon->setSprite(_ratedSprite);
}

void SettingButtonResource::tell(const std::string& text) {
    // This component passes itself as the notifier because the call takes one; its Notify does
    // nothing.
    Notifications::NotificationHelper::SendNotification(
        runtime(), Notifications::NotificationType::SlidingText, std::string(kPageContext), text,
        engine::Ref<Notifications::INotifier>(this), Notifications::NotifyCallType::Open,
        Notifications::GraphicPanelType::None, nullptr);
}

}  // namespace UI
