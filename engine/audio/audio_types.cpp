#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scene/asset_loaders.hpp"

namespace engine {

void registerAudioTypes() {
    TypeRegistry& registry = TypeRegistry::global();
    registry.asset<AudioClip>("AudioClip");
    registry.component<AudioSource>("AudioSource");
    AssetLoaders::global().add("audio", [](const AssetDescription& d, Runtime&) -> std::shared_ptr<Asset> {
        return AudioClip::load(d.path);
    });
}

}  // namespace engine
