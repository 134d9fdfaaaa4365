#pragma once
// The skin in use, shared by reference: every component holding this asset sees one choice.

#include <memory>

#include "engine/core/asset.hpp"
#include "game/skins/fish_data.hpp"

namespace FishSkins {

class ActiveFishData : public engine::Asset {
public:
    static void Reflect(engine::AssetTypeBuilder<ActiveFishData>& t);

    std::shared_ptr<FishData> Value;
};

}  // namespace FishSkins
