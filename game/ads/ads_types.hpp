#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The ads manager, under the name scene files use.
void registerAdsTypes(engine::TypeRegistry& registry);

}  // namespace game
