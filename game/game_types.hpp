#pragma once
// The game's registration list: each folder's own list, in turn.

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the game's components, records, enumerations, data assets and interfaces with the type
// registry, under the names scene files use. Safe to call more than once.
void registerGameTypes(engine::TypeRegistry& registry);

}  // namespace game
