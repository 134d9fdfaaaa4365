#pragma once
// The audio folder's one registration list.

namespace engine {

class TypeRegistry;

// Registers AudioSource, the AudioClip asset type and the scene loader's "audio" asset kind:
//   {"name": "Thrust", "kind": "audio", "path": "sounds/thrust.wav"}
void registerAudioTypes(TypeRegistry& registry);

}  // namespace engine
