#pragma once
// The animations folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace UI::AnimationsHandlers {

// Registers the interface's tween components, their sequences and their records with the type
// registry, under their class names.
void registerAnimationTypes(engine::TypeRegistry& registry);

}  // namespace UI::AnimationsHandlers
