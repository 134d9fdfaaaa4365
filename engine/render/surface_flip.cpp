/*
 * Mirrors a surface by swapping bytes within its own memory. A vertical flip swaps whole rows from
 * the outside in, a horizontal one swaps pixels within each row, and both flags together give a
 * half turn.
 */
#include "engine/render/surface_flip.hpp"

#include <algorithm>
#include <cstdint>

namespace engine {

bool flipSurface(SDL_Surface* surface, SDL_RendererFlip flip) {
    if (!surface || flip == SDL_FLIP_NONE) return surface != nullptr;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int bytes = surface->format->BytesPerPixel;
    // Covers the pixels alone; the pitch, which may include padding, only steps from row to row.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t(surface->w) * bytes;
    auto row = [&](int y) { return pixels + std::ptrdiff_t(y) * surface->pitch; };
    if (flip & SDL_FLIP_VERTICAL) {
        for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(row(top), row(top) + rowBytes, row(bottom));
        }
    }
    if (flip & SDL_FLIP_HORIZONTAL) {
        for (int y = 0; y < surface->h; ++y) {
            std::uint8_t* line = row(y);
            // In a row of 5, pixels 0 and 4 swap, then 1 and 3; the middle one stays.
            for (int left = 0, right = surface->w - 1; left < right; ++left, --right) {
                std::swap_ranges(line + std::ptrdiff_t(left) * bytes, line + std::ptrdiff_t(left + 1) * bytes,
                                 line + std::ptrdiff_t(right) * bytes);
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace engine
