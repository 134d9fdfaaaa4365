/*
 * Registers the three skin assets and the component that shows them under fixed names; a further
 * skin type needs its own line here to be known by name.
 */
#include "game/skins/skin_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/skins/active_fish_data.hpp"
#include "game/skins/change_fish_data.hpp"
#include "game/skins/fish_data.hpp"
#include "game/skins/skin_customizer.hpp"

namespace game {

void registerSkinTypes(engine::TypeRegistry& r) {
    r.asset<FishSkins::FishData>("FishData");
    r.asset<FishSkins::ActiveFishData>("ActiveFishData");
    r.asset<FishSkins::ChangeFishData>("ChangeFishData");
    r.component<SkinCustomizer>("SkinCustomizer");
}

}  // namespace game
