#pragma once
// One skin of the fish: the sprite it shows alive and the one it shows dead.

#include <memory>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
template <class A>
class AssetTypeBuilder;
}

namespace FishSkins {

class FishData : public engine::Asset {
public:
    static void Reflect(engine::AssetTypeBuilder<FishData>& t);

    std::shared_ptr<engine::Sprite> MainSprite;
    // Carried for skin art that needs a different size; nothing reads it yet.
    engine::Vec2 ExtraMainSpriteScale{1, 1};
    std::shared_ptr<engine::Sprite> DeathSprite;
    engine::Vec2 ExtraDeathSpriteScale{1, 1};
    // Carried for a future skin shop; nothing reads or writes it yet.
    bool Unlocked = false;
};

}  // namespace FishSkins
