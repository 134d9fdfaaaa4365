#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The advertising components, under the names scene files use.
void registerAdsTypes(engine::TypeRegistry& registry);

}  // namespace game
