#include "engine/ui/ui_texture_store.hpp"

#include <SDL.h>

namespace engine {

UiTextureStore::Handle UiTextureStore::put(SDL_Texture* texture) {
    if (!texture) return {};
    if (slots_.empty()) slots_.emplace_back();
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].texture = texture;
    return {index, slots_[index].generation, this};
}

SDL_Texture* UiTextureStore::get(Handle handle) const {
    if (handle.store != this || handle.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[handle.index];
    return s.generation == handle.generation ? s.texture : nullptr;
}

void UiTextureStore::release(Handle& handle) {
    if (get(handle)) {
        Slot& s = slots_[handle.index];
        SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        ++s.generation;
        free_.push_back(handle.index);
    }
    handle = {};
}

void UiTextureStore::clear() {
    free_.clear();
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = nullptr;
        ++s.generation;
        free_.push_back(i);
    }
}

}  // namespace engine
