/*
 * Makes sounds and their sources known to the type registry, and loads "audio" assets by path; an
 * unreadable file throws out of the loader.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/asset_loaders.hpp"

namespace engine {

void registerAudioTypes(TypeRegistry& registry) {
    registry.asset<AudioClip>("AudioClip");
    registry.component<AudioSource>("AudioSource");
    registry.assetLoaders().add("audio", [](const AssetDescription& d, Runtime&) -> std::shared_ptr<Asset> {
        return AudioClip::load(d.path);
    });
}

}  // namespace engine
