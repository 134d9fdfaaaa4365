#pragma once
// How a body moves, and how a force reaches it.

#include "engine/core/enum_names.hpp"

namespace engine {

// How a body moves. Dynamic: gravity, impulses and contacts move it. Kinematic: only its own
// velocity (or code moving its transform) moves it; contacts never push it. Static: never moves
// unless code places it.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
inline constexpr EnumName<RigidbodyType2D> kRigidbodyType2DNames[] = {
    {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};

// Force: a push over the next fixed step (newtons). Impulse: an instant change of momentum
// (newton-seconds), applied to the velocity at once.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
