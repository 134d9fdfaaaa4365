#pragma once
#include <cstdint>

// Which sprite the character shows: its main one while alive, its death one after a fatal contact.
enum class CharacterState : std::int32_t { Alive = 0, Dead = 1 };
