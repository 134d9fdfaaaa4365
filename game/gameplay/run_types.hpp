#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// What a whole run needs beyond the flight: death, score, the score displays and the game-over
// panel, under the names scene files use.
void registerRunTypes(engine::TypeRegistry& registry);

}  // namespace game
