#pragma once
#include <memory>

#include "game/gameplay/character_state.hpp"

namespace engine {
class Sprite;
}

// Switches the character's appearance between the alive and dead sprites of the active skin.
class ISkinCustomizer {
public:
    virtual ~ISkinCustomizer() = default;
    virtual void ChangeToAliveSkin() = 0;
    virtual void ChangeToDeadSkin() = 0;
    // Shows the sprite for `characterState`; a value outside the enumeration is std::out_of_range
    // naming "characterState", and the sprite stays as it was.
    virtual void ChangeSkin(CharacterState characterState) = 0;
    virtual std::shared_ptr<engine::Sprite> GetAliveSkin() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetDeathSkin() const = 0;
};
