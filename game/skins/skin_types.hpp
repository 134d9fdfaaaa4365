#pragma once
// The skins folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace game {

// The fish's skins (data assets), the change between them and the component that puts one on,
// under the names scene files use.
void registerSkinTypes(engine::TypeRegistry& registry);

}  // namespace game
