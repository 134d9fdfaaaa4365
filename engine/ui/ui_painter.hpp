#pragma once
// Draws interface shapes and textures from canvas space (see UiViewport) into the frame's draw
// list, in drawable pixels, for the duration of one draw pass. Everything goes through geometry calls, so
// rotated and scaled elements draw exactly as laid out.

#include "engine/core/math.hpp"
#include "engine/ui/affine2.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/ui_viewport.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;
class UiTextureStore;
struct DrawStats;
class Material;

// Insets of a nine-sliced texture, in texture pixels: the corners keep their size.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    template <class Builder>
    static void Reflect(Builder& b) {
        b.template field<&SliceBorder::left>("left")
            .template field<&SliceBorder::bottom>("bottom")
            .template field<&SliceBorder::right>("right")
            .template field<&SliceBorder::top>("top");
    }
};

class UiPainter {
public:
    // Draws are counted in `stats` when it is given.
    UiPainter(DrawList& list, UiTextureStore& textures, UiViewport viewport, DrawStats* stats = nullptr);

    DrawList& list() const { return list_; }
    // Where textures are made.
    SDL_Renderer* renderer() const;
    UiTextureStore& textures() const { return textures_; }
    // Window pixels per interface unit of the canvas being drawn.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float scale) { scaleFactor_ = scale; }
    // Drawable pixels per interface unit: the size textures are made at to stay crisp.
    float pixelsPerUnit() const { return scaleFactor_ * viewport_.density; }

    void fill(const Affine2& toCanvas, const Rect& rect, Color color);
    // Stretches the whole texture over `rect`.
    void drawTexture(SDL_Texture* texture, const Affine2& toCanvas, const Rect& rect, Color color);
    // A texture made at pixelsPerUnit, `width` × `height` pixels, with its top-left
    // corner at `topLeft` (local units). Unrotated and unscaled, it lands on whole pixels, one
    // texel per pixel, so text stays crisp.
    void drawPixelTexture(SDL_Texture* texture, int width, int height, const Affine2& toCanvas, Vec2 topLeft, Color color);
    // Nine slices: corners of `border` texels drawn at `borderScale` units per texel, edges and
    // centre stretched. Borders wider than the rectangle shrink to fit.
    void drawSliced(SDL_Texture* texture, Vec2 textureSize, SliceBorder border, float borderScale, const Affine2& toCanvas,
                    const Rect& rect, Color color);

    // Limits what follows to the view: elements parked outside their canvas (a menu waiting beyond
    // the edge) must not show in the bars beside a narrow view.
    void clipToView();
    // Limits what follows to the view and the bounds of `rect`, until clipToView().
    void clipTo(const Affine2& toCanvas, const Rect& rect);

    // Runs the material's draw procedure over the drawable pixels the rectangle covers (its bounds,
    // when it is turned: procedures draw upright).
    void drawMaterial(const Material& material, const Affine2& toCanvas, const Rect& rect, Color color);

private:
    Vec2 toDrawable(Vec2 canvasPoint) const { return viewport_.toWindow(canvasPoint) * viewport_.density; }
    // The drawable pixels the rectangle covers, its bounds when it is turned.
    PixelRect bounds(const Affine2& toCanvas, const Rect& rect) const;
    // One call for a 4 × 4 grid of points (nine quads) with their texture coordinates.
    // Counts a draw covering `area` pixels within the bounds from `low` to `high`.
    void count(SDL_Texture* texture, Vec2 low, Vec2 high, double area) const;
    void submit(SDL_Texture* texture, const Vec2 (&points)[16], const float (&us)[4], const float (&vs)[4], Color color);

    DrawList& list_;
    UiTextureStore& textures_;
    UiViewport viewport_;
    float scaleFactor_ = 1;
    DrawStats* stats_;
};

}  // namespace engine
