/*
 * Binds three component classes to their registry names; changing a string here breaks scene files
 * that still use the old one.
 */
#include "game/ads/ads_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/ads/ad_disclaimer.hpp"
#include "game/ads/ads_api_manager.hpp"
#include "game/ads/toggle_revive_button.hpp"

namespace game {

void registerAdsTypes(engine::TypeRegistry& r) {
    r.component<AdsHandler::AdsAPIManager>("AdsAPIManager");
    r.component<UI::ToggleReviveButton>("ToggleReviveButton");
    r.component<UI::ADDisclaimer>("ADDisclaimer");
}

}  // namespace game
