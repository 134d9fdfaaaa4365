/*
 * Exposes the one field, the chosen skin, to the engine as "Value".
 */
#include "game/skins/active_fish_data.hpp"

#include "engine/core/asset_type_builder.hpp"

namespace FishSkins {

void ActiveFishData::Reflect(engine::AssetTypeBuilder<ActiveFishData>& t) { t.field<&ActiveFishData::Value>("Value"); }

}  // namespace FishSkins
