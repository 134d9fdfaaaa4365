#pragma once
// The ads folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace game {

// The ads manager, under the name scene files use.
void registerAdsTypes(engine::TypeRegistry& registry);

}  // namespace game
