#pragma once
// Textures the interface made with the current renderer, reached by handles that read as empty
// once the renderer changes or the texture is released, so nothing ever touches a texture of a
// renderer that is gone.

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine {

class UiTextureStore {
public:
    struct Handle {
        std::uint32_t index = 0;  // 0 is "none"
        std::uint32_t generation = 0;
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
    struct Slot {
        SDL_Texture* texture = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;  // slot 0 unused
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
