/*
 * Owns SDL textures in a slot table and hands out slot ids paired with the store's address.
 * Lookups check both, so once release or clear destroys a texture, leftover copies of its handle
 * read as null.
 */
#include "engine/ui/ui_texture_store.hpp"

#include <SDL.h>

namespace engine {

UiTextureStore::Handle UiTextureStore::put(SDL_Texture* texture) {
    if (!texture) return {};
    return {textures_.add(std::move(texture)), this};
}

SDL_Texture* UiTextureStore::get(Handle handle) const {
    // Slot ids mean nothing in another store's table; an empty handle stops here too.
    if (handle.store != this) return nullptr;
    SDL_Texture* const* texture = textures_.find(handle.id);
    return texture ? *texture : nullptr;
}

void UiTextureStore::release(Handle& handle) {
    if (SDL_Texture* texture = get(handle)) {
        SDL_DestroyTexture(texture);
        textures_.remove(handle.id);
    }
    handle = {};
}

void UiTextureStore::clear() {
    for (std::uint32_t i = 0; i < textures_.slotCount(); ++i) {
        const SlotId id = textures_.idAt(i);
        if (SDL_Texture* const* texture = textures_.find(id)) {
            SDL_DestroyTexture(*texture);
            textures_.remove(id);
        }
    }
}

}  // namespace engine
