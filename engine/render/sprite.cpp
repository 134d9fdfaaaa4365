#include "engine/render/sprite.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/portable.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/opaque_core.hpp"
#include "engine/render/surface_flip.hpp"
#include "engine/render/svg_size.hpp"

namespace engine {

namespace {

bool hasExtension(const std::filesystem::path& file, const char* extension) {
    std::string e = file.extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return e == extension;
}

SDL_Surface* rasterise(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!source) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return surface;
}

// Every alpha byte 255, read through the surface's own format. The outermost ring of pixels is left
// out: a rasteriser smooths the edge of art scaled by a fraction, and drawing that ring unblended
// changes nothing one would see.
bool surfaceIsOpaque(SDL_Surface* surface) {
    if (!surface || !surface->format->Amask) return surface != nullptr;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const std::uint32_t mask = surface->format->Amask;
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 1; y + 1 < surface->h && opaque; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 1; x + 1 < surface->w; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + std::ptrdiff_t(x) * bytes, std::size_t(bytes));
            if ((pixel & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

// The largest raster we make; anything drawn bigger is scaled up by the renderer.
constexpr int kMaxRasterSide = 4096;

}  // namespace

Sprite::Sprite(float pixelsPerUnit, Vec2 pivot)
    : pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100), pivot_(pivot) {}

Sprite::~Sprite() {
    if (prepared_.raster.valid()) SDL_FreeSurface(prepared_.raster.get().surface);
    for (DrawList* list : lists_) list->forgetKeeper(*this);
    for (Raster& r : rasters_) {
        if (r.texture) SDL_DestroyTexture(r.texture);
    }
    if (bitmap_) SDL_FreeSurface(bitmap_);
}

std::shared_ptr<Sprite> Sprite::fromSvg(std::string svg, float pixelsPerUnit, Vec2 pivot) {
    std::shared_ptr<Sprite> sprite(new Sprite(pixelsPerUnit, pivot));
    // Rasterising a big background at its own size just to learn that size costs a tenth of a
    // second at start-up, and the document usually says it: then a one-pixel raster is enough to
    // know the art can be read.
    const std::optional<Vec2> declared = declaredSvgSize(svg);
    SDL_Surface* probe = declared ? rasterise(svg, 1, 1) : rasterise(svg, 0, 0);
    if (!probe) throw std::runtime_error(std::string("cannot read SVG: ") + IMG_GetError());
    sprite->pixelSize_ = declared ? *declared : Vec2{float(probe->w), float(probe->h)};
    SDL_FreeSurface(probe);
    sprite->svg_ = std::move(svg);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::load(const std::filesystem::path& file, float pixelsPerUnit, Vec2 pivot) {
    std::shared_ptr<Sprite> sprite;
    if (hasExtension(file, ".svg")) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open sprite " + file.string());
        std::ostringstream text;
        text << in.rdbuf();
        try {
            sprite = fromSvg(text.str(), pixelsPerUnit, pivot);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(file.string() + ": " + e.what());
        }
    } else {
        SDL_Surface* bitmap = IMG_Load(file.string().c_str());
        if (!bitmap) throw std::runtime_error("cannot read sprite " + file.string() + ": " + IMG_GetError());
        sprite.reset(new Sprite(pixelsPerUnit, pivot));
        sprite->bitmap_ = bitmap;
        sprite->pixelSize_ = {float(bitmap->w), float(bitmap->h)};
    }
    sprite->setName(file.stem().string());
    return sprite;
}

SDL_Texture* Sprite::texture(DrawList& list, int width, int height, SDL_RendererFlip flip) {
    SDL_Renderer* renderer = list.renderer();
    if (!renderer) return nullptr;
    ++uses_;
    if (!isVector()) width = height = 0;  // one texture at the bitmap's own size
    width = std::clamp(width, 0, kMaxRasterSide);
    height = std::clamp(height, 0, kMaxRasterSide);
    for (Raster& r : rasters_) {
        if (r.texture && r.list == &list && r.width == width && r.height == height && r.flip == flip) {
            r.lastUse = uses_;
            return r.texture;
        }
    }
    SDL_Surface* surface = nullptr;
    if (isVector()) {
        surface = takePrepared(width, height);
        if (!surface) {
            surface = rasterise(svg_, std::max(width, 1), std::max(height, 1));
            ++rasterCount_;
        }
    }
    if (!surface && flip != SDL_FLIP_NONE) {
        surface = SDL_DuplicateSurface(bitmap_);  // mirrored in a copy: the bitmap stays for the other ways up
        if (!surface) return nullptr;
    }
    SDL_Surface* pixels = surface ? surface : bitmap_;
    // Once is enough: the art's coverage does not change with the size it is drawn at.
    if (!opacityKnown_) {
        opaque_ = surfaceIsOpaque(pixels);
        opacityKnown_ = true;
    }
    SDL_Texture* made = flipSurface(pixels, flip) ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
    const SDL_Rect core = made ? engine::opaqueCore(pixels) : SDL_Rect{};
    if (surface) SDL_FreeSurface(surface);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    // Rasterised at the size it is drawn, so mostly shown pixel for pixel: starting sharp spares the
    // draw list a queue flush to switch it at its first draw.
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    Raster& slot = *std::min_element(rasters_.begin(), rasters_.end(),
                                     [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
    // It may be drawn earlier in this frame still.
    if (slot.texture) list.retire(slot.texture);
    slot = {&list, made, width, height, flip, core, uses_};
    if (std::find(lists_.begin(), lists_.end(), &list) == lists_.end()) {
        lists_.push_back(&list);
        list.addKeeper(*this);
    }
    return made;
}

SDL_Rect Sprite::opaqueCore(const SDL_Texture* texture) const {
    for (const Raster& r : rasters_) {
        if (texture && r.texture == texture) return r.opaqueCore;
    }
    return {};
}

void Sprite::prepare(int width, int height) {
    width = std::clamp(width, 1, kMaxRasterSide);
    height = std::clamp(height, 1, kMaxRasterSide);
    if (!isVector() || prepared_.raster.valid()) return;
    for (const Raster& r : rasters_) {
        if (r.texture && r.width == width && r.height == height) return;
    }
    // The art's text never changes after loading, and the destructor waits for the thread. Without
    // threads the raster is made when the first draw takes it up.
    ++rasterCount_;
    constexpr auto policy = kHasThreads ? std::launch::async : std::launch::deferred;
    prepared_ = {width, height, std::async(policy, [this, width, height] {
                                    SDL_Surface* surface = rasterise(svg_, width, height);
                                    return PreparedRaster{surface, surface && surfaceIsOpaque(surface)};
                                }).share()};
}

bool Sprite::isOpaque() const {
    if (opacityKnown_) return opaque_;
    // Known before the first draw: that draw leaves out what the art would hide.
    using namespace std::chrono_literals;
    return prepared_.raster.valid() && prepared_.raster.wait_for(0s) == std::future_status::ready &&
           prepared_.raster.get().opaque;
}

SDL_Surface* Sprite::takePrepared(int width, int height) {
    if (!prepared_.raster.valid()) return nullptr;
    const PreparedRaster raster = prepared_.raster.get();
    prepared_.raster = {};
    if (raster.surface && prepared_.width == std::max(width, 1) && prepared_.height == std::max(height, 1)) {
        if (!opacityKnown_) {
            opaque_ = raster.opaque;
            opacityKnown_ = true;
        }
        return raster.surface;
    }
    SDL_FreeSurface(raster.surface);  // drawn at another size after all
    return nullptr;
}

void Sprite::dropTextures(DrawList& list) {
    for (Raster& r : rasters_) {
        if (r.list == &list) {
            if (r.texture) SDL_DestroyTexture(r.texture);
            r = {};
        }
    }
    std::erase(lists_, &list);
}

}  // namespace engine
