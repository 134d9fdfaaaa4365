#pragma once
// Textures the interface made with the current renderer, reached by handles that read as empty
// once the renderer changes or the texture is released, so nothing ever touches a texture of a
// renderer that is gone.

#include "engine/core/slot_table.hpp"

struct SDL_Texture;

namespace engine {

class UiTextureStore {
public:
    struct Handle {
        SlotId id;
        const UiTextureStore* store = nullptr;
    };

    UiTextureStore() = default;
    ~UiTextureStore() { clear(); }
    UiTextureStore(const UiTextureStore&) = delete;
    UiTextureStore& operator=(const UiTextureStore&) = delete;

    // Takes ownership of `texture`.
    Handle put(SDL_Texture* texture);
    // The texture, or null when the handle is empty or stale.
    SDL_Texture* get(Handle handle) const;
    // Destroys the texture and empties the handle; stale handles are only emptied.
    void release(Handle& handle);
    // Destroys every texture (the renderer is going away); every handle goes stale.
    void clear();

private:
    SlotTable<SDL_Texture*> textures_;
};

}  // namespace engine
