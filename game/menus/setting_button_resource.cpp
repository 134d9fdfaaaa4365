/*
 * Carries out the option buttons' actions through the runtime and its services; where a service is
 * absent, the button does nothing. The rated flag is read from the settings once at start and kept
 * in memory, so later taps check the member alone. A rating answer returns through a callback to
 * PopupClosedMethod, which updates both copies.
 */
#include "game/menus/setting_button_resource.hpp"

#include "engine/backend/url_opener.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/services/rating_prompt.hpp"

namespace UI {

namespace {
constexpr const char* kStoredKey = "HasRated";
}  // namespace

void SettingButtonResource::Reflect(engine::TypeBuilder<SettingButtonResource>& t) {
    t.field<&SettingButtonResource::_privacyPolicyLink>("_privacyPolicyLink")
        .op<&SettingButtonResource::CloseApplication>("CloseApplication")
        .op<&SettingButtonResource::OpenPrivacyPolicyWebPage>("OpenPrivacyPolicyWebPage")
        .op<&SettingButtonResource::OpenRatingPanel>("OpenRatingPanel");
}

void SettingButtonResource::Start() { _hasRated = runtime().settings().getInt(kStoredKey, 0); }

void SettingButtonResource::CloseApplication() { runtime().requestQuit(); }

void SettingButtonResource::OpenPrivacyPolicyWebPage() {
    if (auto* urls = runtime().service<engine::UrlOpener>()) urls->open(_privacyPolicyLink);
}

// The answer comes on a later frame: it reaches this component only if it still exists then.
void SettingButtonResource::OpenRatingPanel() {
    // Once rated, the prompt is never requested again from here.
    if (_hasRated == 1) return;
    auto* prompt = runtime().service<engine::RatingPrompt>();
    if (!prompt) return;
    prompt->showNow([self = engine::Ref<SettingButtonResource>(this)](engine::RatingOutcome result, const std::string& message) {
        if (self) self->PopupClosedMethod(result, message);
    });
}

void SettingButtonResource::PopupClosedMethod(engine::RatingOutcome result, const std::string& message) {
    const std::string_view name = engine::ratingOutcomeName(result);
    // Any other outcome leaves the flag alone, so the next tap asks again.
    if (result == engine::RatingOutcome::Rated) {
        _hasRated = 1;
        // Stored along with the member, so that the next Start reads 1 and the question stays
        // closed in later runs.
        runtime().settings().setInt(kStoredKey, 1);
    }
    runtime().log().info("Popup Closed-> Result: " + std::string(name) + ", Message: " + message + " -> Resume Game");
}

}  // namespace UI
