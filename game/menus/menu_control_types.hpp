#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the menus' switches, the settings fan-out and its actions, the wait timer and the
// radial loading indicator.
void registerMenuControlTypes(engine::TypeRegistry& registry);

}  // namespace game
