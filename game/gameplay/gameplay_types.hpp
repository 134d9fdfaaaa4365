#pragma once
// The gameplay folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace game {

// The fish, its input and sound, the coral stream, contacts, death, score, the ghost and the daily
// course, with their interfaces, records and enumerations, under the names scene files use.
void registerGameplayTypes(engine::TypeRegistry& registry);

}  // namespace game
