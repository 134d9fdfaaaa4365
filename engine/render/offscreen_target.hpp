#pragma once
// A picture in memory with a software renderer drawing into it: frames without a window, for
// headless runs that want images, tests and benchmarks. Needs no video device. A draw list made on
// its renderer goes first.

#include <SDL_render.h>

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Null when it could not be made (SDL_GetError says why).
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // The colour at a pixel (r, g, b, a in 0..255), for tests.
    SDL_Color pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
