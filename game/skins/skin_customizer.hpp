#pragma once
// Shows the active skin on the fish's sprite renderer: its main sprite when a glide begins, its
// death sprite after a fatal contact. The active skin is looked up afresh at every call, and only
// the sprite changes (scale, colour and transform stay).

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/i_skin_customizer.hpp"
#include "game/skins/active_fish_data.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class SkinCustomizer : public engine::Component, public ISkinCustomizer {
public:
    static void Reflect(engine::TypeBuilder<SkinCustomizer>& t);

    void ChangeToAliveSkin() override;
    void ChangeToDeadSkin() override;
    void ChangeSkin(CharacterState characterState) override;
    std::shared_ptr<engine::Sprite> GetAliveSkin() const override;
    std::shared_ptr<engine::Sprite> GetDeathSkin() const override;

protected:
    void Awake() override;

private:
    const FishSkins::FishData* activeSkin() const;

    std::shared_ptr<FishSkins::ActiveFishData> _activeFishData;
    engine::Ref<engine::SpriteRenderer> _renderer;
};
