#include "engine/render/opaque_core.hpp"

#include <SDL_surface.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

// Row by row, each column's run of opaque pixels ending there is a bar of a histogram; a stack
// finds the largest rectangle under the bars in one sweep, so the whole search is one pass.
SDL_Rect opaqueCore(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    const std::uint32_t mask = surface->format->Amask;
    if (!mask) return {0, 0, surface->w, surface->h};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
    const int width = surface->w, bytes = surface->format->BytesPerPixel;
    std::vector<int> run(std::size_t(width) + 1, 0);  // the last stays 0 and empties the stack
    std::vector<int> stack;
    stack.reserve(run.size());
    SDL_Rect best{};
    long bestArea = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + std::ptrdiff_t(x) * bytes, std::size_t(bytes));
            run[std::size_t(x)] = (pixel & mask) == mask ? run[std::size_t(x)] + 1 : 0;
        }
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            while (!stack.empty() && run[std::size_t(stack.back())] >= run[std::size_t(x)]) {
                const int tall = run[std::size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (long(tall) * (x - left) > bestArea) {
                    bestArea = long(tall) * (x - left);
                    best = {left, y - tall + 1, x - left, tall};
                }
            }
            stack.push_back(x);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return best;
}

}  // namespace engine
