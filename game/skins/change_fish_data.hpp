#pragma once
// Changes which skin is active. Nothing is redrawn here: each skin component shows the new skin at
// its next ChangeSkin, which in the game is the next glide to the start position.

#include <memory>

#include "engine/core/asset.hpp"
#include "game/skins/active_fish_data.hpp"

namespace FishSkins {

class ChangeFishData : public engine::Asset {
public:
    static void Reflect(engine::AssetTypeBuilder<ChangeFishData>& t);

    void ChangeFishDataTo(std::shared_ptr<FishData> data);

    std::shared_ptr<FishSkins::ActiveFishData> ActiveFishData;
};

}  // namespace FishSkins
