#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the menus' switches, the settings fan-out and its actions, the wait timer, the radial
// loading indicator, the ad-break disclaimer and the revive button.
void registerMenuControlTypes(engine::TypeRegistry& registry);

}  // namespace game
