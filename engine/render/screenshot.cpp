#include "engine/render/screenshot.hpp"

#include <SDL_image.h>
#include <SDL_render.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/output_folder.hpp"

namespace engine {

namespace {

std::string errnoText() { return errno ? std::error_code(errno, std::generic_category()).message() : "write failed"; }

// Through a file of our own: SDL's own file would not say that the last of the picture never
// reached the disk (a full disk, /dev/full).
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = errnoText();
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!ok) error = SDL_GetError();
    if (ok && (std::fflush(out) != 0 || std::ferror(out))) {
        error = errnoText();
        ok = false;
    }
    if (std::fclose(out) != 0 && ok) {
        error = errnoText();
        ok = false;
    }
    return ok;
}

}  // namespace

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
    if (!ok) error = SDL_GetError();
    if (ok) ok = savePng(surface, file, error);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
