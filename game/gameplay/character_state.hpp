#pragma once
// Which sprite the character shows: its main one while alive, its death one after a fatal contact.

#include <cstdint>

#include "engine/core/enum_names.hpp"

enum class CharacterState : std::int32_t { Alive = 0, Dead = 1 };
inline constexpr engine::EnumName<CharacterState> kCharacterStateNames[] = {{"Alive", CharacterState::Alive},
                                                                           {"Dead", CharacterState::Dead}};
