/*
 * Puts the active skin's living or dead sprite on the renderer. The two named changes are
 * shorthands for ChangeSkin, which checks the state, then the renderer and the skin, and only then
 * sets a sprite. Both getters reach the skin through activeSkin, so the choice is never stored
 * here.
 */
#include "game/skins/skin_customizer.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/type_builder.hpp"

void SkinCustomizer::Reflect(engine::TypeBuilder<SkinCustomizer>& t) {
    t.field<&SkinCustomizer::_activeFishData>("_activeFishData")
        .field<&SkinCustomizer::_renderer>("_renderer")
        .op<&SkinCustomizer::ChangeToAliveSkin>("ChangeToAliveSkin")
        .op<&SkinCustomizer::ChangeToDeadSkin>("ChangeToDeadSkin")
        .op<&SkinCustomizer::ChangeSkin>("ChangeSkin");
}

void SkinCustomizer::Awake() {
    checkReference(_renderer, "_renderer");
    checkReference(_activeFishData, "_activeFishData");
}

void SkinCustomizer::ChangeToAliveSkin() { ChangeSkin(CharacterState::Alive); }

void SkinCustomizer::ChangeToDeadSkin() { ChangeSkin(CharacterState::Dead); }

void SkinCustomizer::ChangeSkin(CharacterState characterState) {
    // An enum can hold a number cast to it that names no state. This comes before the check for a
    // skin, so a bad state throws even when nothing would be drawn.
    if (characterState != CharacterState::Alive && characterState != CharacterState::Dead) {
        throw std::out_of_range("characterState: " + std::to_string(static_cast<int>(characterState)) +
                                " is not a character state");
    }
    // With no renderer or no skin chosen the fish keeps the sprite it shows.
    if (!_renderer || !activeSkin()) return;
    _renderer->setSprite(characterState == CharacterState::Alive ? GetAliveSkin() : GetDeathSkin());
}

// The pointer is borrowed from the shared asset, which may change its skin later, so use it within
// the call and do not store it.
const FishSkins::FishData* SkinCustomizer::activeSkin() const {
    return _activeFishData ? _activeFishData->Value.get() : nullptr;
}

std::shared_ptr<engine::Sprite> SkinCustomizer::GetAliveSkin() const {
    const FishSkins::FishData* skin = activeSkin();
    return skin ? skin->MainSprite : nullptr;
}

std::shared_ptr<engine::Sprite> SkinCustomizer::GetDeathSkin() const {
    const FishSkins::FishData* skin = activeSkin();
    return skin ? skin->DeathSprite : nullptr;
}
