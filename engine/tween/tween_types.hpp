#pragma once
// The tween folder's one registration list.

namespace engine {

class TypeRegistry;

// Registers the easing and rotation-mode enumerations with the type registry, under their
// enumerator names ("OutBack", "FastBeyond360"), so scene fields can choose them.
void registerTweenTypes(TypeRegistry& registry);

}  // namespace engine
