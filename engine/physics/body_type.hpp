#pragma once

namespace engine {

// How a body moves. Dynamic: gravity, impulses and contacts move it. Kinematic: only its own
// velocity (or code moving its transform) moves it; contacts never push it. Static: never moves
// unless code places it.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a push over the next fixed step (newtons). Impulse: an instant change of momentum
// (newton-seconds), applied to the velocity at once.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
