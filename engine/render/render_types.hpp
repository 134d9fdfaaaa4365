#pragma once
// The render folder's one registration list.

namespace engine {

class TypeRegistry;

// Registers the drawing components (SpriteRenderer, Camera, MaterialRenderer), the Sprite and
// Material asset types, and the scene loader's "sprite" and "material" asset kinds:
//   {"name": "Fish", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 100,
//    "pivot": [0.5, 0.5]}
//   {"name": "Ring", "kind": "material", "procedure": "RadialRing",
//    "properties": {"_Fill": 0.25, "_Rotate": -3.14, "_Reverse": 0, "_Color": [1, 1, 1, 1]}}
void registerRenderTypes(TypeRegistry& registry);

}  // namespace engine
