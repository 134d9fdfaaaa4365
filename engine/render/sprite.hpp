#pragma once
// A picture to draw in the world or the interface: vector art (SVG), rasterised at the pixel size it
// is drawn at, or a bitmap (PNG) scaled by the renderer. Its size in world units is its pixel size
// over pixelsPerUnit; the pivot (fractions of the size, from the bottom left) is the point that sits
// on the object's position. Shared between renderers; main thread only.

#include <SDL_render.h>

#include <array>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture_keeper.hpp"

struct SDL_Surface;

namespace engine {

class DrawList;

class Sprite final : public Asset, private TextureKeeper {
public:
    // Reads an .svg or .png file. Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<Sprite> load(const std::filesystem::path& file, float pixelsPerUnit = 100,
                                        Vec2 pivot = {0.5f, 0.5f});
    // SVG text held in memory.
    static std::shared_ptr<Sprite> fromSvg(std::string svg, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});

    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    bool isVector() const { return !svg_.empty(); }
    // The art's own size in pixels (an SVG's width and height).
    Vec2 pixelSize() const { return pixelSize_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 pivot() const { return pivot_; }
    // Size in world units at scale 1, and half of it (the bounds' extents).
    Vec2 size() const { return pixelSize_ / pixelsPerUnit_; }
    Vec2 extents() const { return size() * 0.5f; }

    // A texture for drawing `width` × `height` pixels on the list's renderer, mirrored by `flip`.
    // Vector art is rasterised at that size and kept; a few sizes (and mirrorings) are cached and
    // only one not among them is made again (the one it replaces is retired through the list).
    // Null when the art cannot be made. The list's own: they go when the list does.
    SDL_Texture* texture(DrawList& list, int width, int height, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // The largest rectangle of `texture`'s texels that are all opaque (empty when none are, or the
    // texture is not one of this sprite's).
    SDL_Rect opaqueCore(const SDL_Texture* texture) const;
    // Starts rasterising vector art at `width` × `height` on a thread of its own, for a texture()
    // of that size to take up; the platform asks for the first frame's art this way while its GPU
    // driver starts. Nothing for a bitmap, or a size already made.
    void prepare(int width, int height);
    // How many times the vector art was rasterised for drawing.
    int rasterCount() const { return rasterCount_; }
    // True once a raster of the art showed no transparent pixel: it can be drawn without blending,
    // and it hides whatever lies under it. False until a texture was made or a prepared raster is
    // ready.
    bool isOpaque() const;

private:
    Sprite(float pixelsPerUnit, Vec2 pivot);
    void dropTextures(DrawList& list) override;
    struct PreparedRaster {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    // The prepared raster if it is `width` × `height` (waiting for it), else null.
    SDL_Surface* takePrepared(int width, int height);

    struct Raster {
        DrawList* list = nullptr;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Rect opaqueCore{};
        unsigned lastUse = 0;
    };
    // Room for a sprite drawn at two sizes both ways up (the pillars above and below a gap).
    static constexpr std::size_t kCachedSizes = 4;

    std::string svg_;
    SDL_Surface* bitmap_ = nullptr;
    Vec2 pixelSize_{};
    float pixelsPerUnit_;
    Vec2 pivot_;
    std::array<Raster, kCachedSizes> rasters_{};
    // The lists this sprite keeps textures for (told when it goes).
    std::vector<DrawList*> lists_;
    struct Prepared {
        int width = 0, height = 0;
        // Shared, so that whether the art is opaque can be read before the raster is taken up.
        std::shared_future<PreparedRaster> raster;
    } prepared_;
    unsigned uses_ = 0;
    int rasterCount_ = 0;
    bool opaque_ = false;
    bool opacityKnown_ = false;
};

}  // namespace engine
