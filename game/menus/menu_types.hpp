#pragma once
// The menus folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace game {

// The pointer components and canvas switching, the switches, the settings fan-out and its actions,
// the wait timer, the radial loading indicator, the ad-break disclaimer, the revive button, the
// pause, the score displays and the game-over panel, under the names scene files use.
void registerMenuTypes(engine::TypeRegistry& registry);

}  // namespace game
