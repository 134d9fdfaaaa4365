/*
 * Names the skin's sprites, extra scales and unlock flag for the engine; the strings stand apart
 * from the members, so renaming one need not change the other.
 */
#include "game/skins/fish_data.hpp"

#include "engine/core/asset_type_builder.hpp"

namespace FishSkins {

void FishData::Reflect(engine::AssetTypeBuilder<FishData>& t) {
    t.field<&FishData::MainSprite>("MainSprite")
        .field<&FishData::ExtraMainSpriteScale>("ExtraMainSpriteScale")
        .field<&FishData::DeathSprite>("DeathSprite")
        .field<&FishData::ExtraDeathSpriteScale>("ExtraDeathSpriteScale")
        .field<&FishData::Unlocked>("Unlocked");
}

}  // namespace FishSkins
