/*
 * Makes the ads manager component known to the type registry, without its namespace.
 */
#include "game/ads/ads_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/ads/ads_api_manager.hpp"

namespace game {

void registerAdsTypes(engine::TypeRegistry& r) {
    r.component<AdsHandler::AdsAPIManager>("AdsAPIManager");
}

}  // namespace game
