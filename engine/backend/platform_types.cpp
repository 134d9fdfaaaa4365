/*
 * Passes the one registry to the physics, render, audio and tween registration functions in turn,
 * and keeps nothing itself.
 */
#include "engine/backend/platform_types.hpp"

#include "engine/audio/audio_types.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/render/render_types.hpp"
#include "engine/tween/tween_types.hpp"

namespace engine {

void registerPlatformTypes(TypeRegistry& registry) {
    registerPhysicsTypes(registry);
    registerRenderTypes(registry);
    registerAudioTypes(registry);
    registerTweenTypes(registry);
}

}  // namespace engine
