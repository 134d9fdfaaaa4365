#include "engine/render/screenshot.hpp"

#include <SDL_image.h>
#include <SDL_render.h>

#include <utility>

#include "engine/core/output_folder.hpp"

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    if (std::string problem = makeFolderOf(file); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    int width = 0, height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        error = "no picture to save";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // Read with no viewport set, so the whole output comes back.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (ok) ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
