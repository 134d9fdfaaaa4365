/*
 * Replaces the skin held by the shared ActiveFishData asset, which must be set before
 * ChangeFishDataTo runs; a null choice leaves no skin active.
 */
#include "game/skins/change_fish_data.hpp"

#include "engine/core/asset_type_builder.hpp"

namespace FishSkins {

void ChangeFishData::Reflect(engine::AssetTypeBuilder<ChangeFishData>& t) {
    t.field<&ChangeFishData::ActiveFishData>("ActiveFishData").op<&ChangeFishData::ChangeFishDataTo>("ChangeFishDataTo");
}

void ChangeFishData::ChangeFishDataTo(std::shared_ptr<FishData> data) { ActiveFishData->Value = std::move(data); }

}  // namespace FishSkins
