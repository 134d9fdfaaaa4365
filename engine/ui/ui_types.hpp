#pragma once
// Registers the interface toolkit's components, enumerations and assets with the type registry,
// under the names scene files use. Safe to call more than once.

namespace engine {

class TypeRegistry;

void registerUiTypes(TypeRegistry& registry);

}  // namespace engine
