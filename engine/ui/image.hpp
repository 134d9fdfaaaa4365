#pragma once
// An element that draws a sprite tinted by its colour, or, with no sprite, a plain rectangle of
// its colour (a fully transparent colour draws nothing but can still be hit by the pointer).
//
// Simple images stretch the sprite over the rectangle, or with preserveAspect keep its proportions,
// as large as fits and centred. Sliced images keep the sprite's border (in the art's own pixels,
// times pixelsPerUnitMultiplier interface units each) at its size and stretch the rest: a panel's
// rounded corners stay round at any panel size. Vector art is rasterised at the drawn size.

#include <memory>

#include "engine/core/enum_names.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_painter.hpp"

namespace engine {

enum class ImageType { Simple, Sliced };
inline constexpr EnumName<ImageType> kImageTypeNames[] = {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}};

class Image final : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    SliceBorder sliceBorder() const { return sliceBorder_; }
    void setSliceBorder(SliceBorder border) { sliceBorder_ = border; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float m) { pixelsPerUnitMultiplier_ = m > 0 ? m : pixelsPerUnitMultiplier_; }

    // The part of the rectangle the sprite covers (all of it unless the aspect is kept), local units.
    Rect drawnRect() const;

    void draw(UiPainter& painter, float alpha) override;
    // Starts rasterising the art at the size it will be drawn (Sprite::prepare).
    void prepare(float pixelsPerUnit, float scaleFactor, float alpha) override;

    static void Reflect(TypeBuilder<Image>& t);

private:
    struct RasterSize {
        int width, height;
    };
    // The raster a draw at this scale asks of the sprite.
    RasterSize rasterSize(float pixelsPerUnit, float scaleFactor) const;

    std::shared_ptr<Sprite> sprite_;
    bool preserveAspect_ = false;
    ImageType type_ = ImageType::Simple;
    SliceBorder sliceBorder_{};
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
