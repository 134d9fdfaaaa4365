/*
 * Decides whether the revive button is on offer and passes the rewarded video's result to the
 * scene. ShowAd hands the ads manager a callback, which ends in AdWatched.
 */
#include "game/menus/toggle_revive_button.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/services/ads_package.hpp"
#include "game/ads/ads_api_manager.hpp"

namespace UI {

void ToggleReviveButton::Reflect(engine::TypeBuilder<ToggleReviveButton>& t) {
    t.field<&ToggleReviveButton::OnAdWatched>("OnAdWatched")
        .field<&ToggleReviveButton::OnAdSkipped>("OnAdSkipped")
        .op<&ToggleReviveButton::CheckIfVideoAdIsAvailable>("CheckIfVideoAdIsAvailable")
        .op<&ToggleReviveButton::ShowAd>("ShowAd");
}

void ToggleReviveButton::CheckIfVideoAdIsAvailable() {
    const engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    // A missing ads package counts as no video ready, so the button hides.
    gameObject().setActive(package && package->isRewardedVideoAvailable());
}

// The answer comes frames later, perhaps after the button is gone: then it is dropped.
void ToggleReviveButton::ShowAd() {
    AdsHandler::AdsAPIManager* ads = AdsHandler::AdsAPIManager::Instance(runtime());
    if (!ads) return;
    ads->ShowRewardedAd([self = engine::Ref<ToggleReviveButton>(this)](bool videoNotSkipped) {
        // The reference is resolved when the answer arrives, not when the video is asked for.
        if (ToggleReviveButton* button = self.get()) button->AdWatched(videoNotSkipped);
    });
}

// Picks one of the two events by the flag, so each answer invokes exactly one.
void ToggleReviveButton::AdWatched(bool videoNotSkipped) { (videoNotSkipped ? OnAdWatched : OnAdSkipped).invoke(*this); }

}  // namespace UI
