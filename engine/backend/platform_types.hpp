#pragma once
// The engine's registration list for a platform's scenes: physics, drawing, sound and tweens.

namespace engine {

class TypeRegistry;

// Registers every platform component and asset kind with the type registry and the scene
// loader: physics bodies and colliders, sprite renderers, cameras, material renderers, sprites,
// materials, audio sources and clips, the easings and rotation modes of tweens. Call once at
// start-up, before loading a scene.
void registerPlatformTypes(TypeRegistry& registry);

}  // namespace engine
