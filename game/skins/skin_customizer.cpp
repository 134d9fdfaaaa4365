#include "game/skins/skin_customizer.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/type_registry.hpp"

void SkinCustomizer::Reflect(engine::TypeBuilder<SkinCustomizer>& t) {
    t.field<&SkinCustomizer::_activeFishData>("_activeFishData")
        .field<&SkinCustomizer::_renderer>("_renderer")
        .op<&SkinCustomizer::ChangeToAliveSkin>("ChangeToAliveSkin")
        .op<&SkinCustomizer::ChangeToDeadSkin>("ChangeToDeadSkin")
        .op<&SkinCustomizer::ChangeSkin>("ChangeSkin");
}

void SkinCustomizer::ChangeToAliveSkin() { ChangeSkin(CharacterState::Alive); }

void SkinCustomizer::ChangeToDeadSkin() { ChangeSkin(CharacterState::Dead); }

void SkinCustomizer::ChangeSkin(CharacterState characterState) {
    switch (characterState) {
        case CharacterState::Alive: _renderer->setSprite(GetAliveSkin()); return;
        case CharacterState::Dead: _renderer->setSprite(GetDeathSkin()); return;
    }
    throw std::out_of_range("characterState: " + std::to_string(static_cast<int>(characterState)) +
                            " is not a character state");
}

std::shared_ptr<engine::Sprite> SkinCustomizer::GetAliveSkin() const { return _activeFishData->Value->MainSprite; }

std::shared_ptr<engine::Sprite> SkinCustomizer::GetDeathSkin() const { return _activeFishData->Value->DeathSprite; }
