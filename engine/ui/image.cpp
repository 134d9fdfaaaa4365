/*
 * Draws a sprite, or a plain fill without one, over the element's laid-out rectangle, so layout
 * has to come first. prepare and draw both take their raster size from rasterSize, so the art made
 * ready early is the size draw asks for while scale and layout stay the same.
 */
#include "engine/ui/image.hpp"

#include <cmath>

namespace engine {

void Image::Reflect(TypeBuilder<Image>& t) {
    reflectGraphic(t);
    t.field<&Image::sprite_>("sprite")
        .field<&Image::preserveAspect_>("preserveAspect")
        .field<&Image::type_>("type")
        .field<&Image::sliceBorder_>("sliceBorder")
        .field<&Image::pixelsPerUnitMultiplier_>("pixelsPerUnitMultiplier")
        .requires_<RectTransform>();
}

Rect Image::drawnRect() const {
    const Rect r = rectTransform().laidOutRect();
    if (!sprite_ || !preserveAspect_ || type_ == ImageType::Sliced) return r;
    const Vec2 art = sprite_->pixelSize();
    if (art.x <= 0 || art.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The smaller ratio fits both ways: art of 200 by 100 in a 100 by 100 rectangle gives 0.5, a
    // 100 by 50 picture with 25 free above and below.
    const float k = std::fmin(r.width / art.x, r.height / art.y);
    const Vec2 size = art * k;
    const Vec2 c = r.center();
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

// Callers test sprite_ first, as the sliced path dereferences it. Sliced art ignores the
// rectangle: 64 pixels at multiplier 1 and 2 pixels per unit give 128. Both paths return at least
// 1 by 1.
Image::RasterSize Image::rasterSize(float pixelsPerUnit, float scaleFactor) const {
    if (type_ == ImageType::Sliced) {
        const float k = pixelsPerUnitMultiplier_ * pixelsPerUnit;
        const Vec2 art = sprite_->pixelSize();
        return {std::max(1, int(std::lround(art.x * k))), std::max(1, int(std::lround(art.y * k)))};
    }
    // Rasterised at the size it covers on the frame (its scale included), so vector art stays sharp.
    const Affine2& toCanvas = rectTransform().laidOutToCanvas();
    const float density = pixelsPerUnit / scaleFactor;
    const float sx = toCanvas.xAxis.length() * density, sy = toCanvas.yAxis.length() * density;
    const Rect area = drawnRect();
    return {std::max(1, int(std::lround(area.width * sx))), std::max(1, int(std::lround(area.height * sy)))};
}

void Image::prepare(float pixelsPerUnit, float scaleFactor, float alpha) {
    if (!sprite_ || drawnColor(alpha).a <= 0) return;
    const RasterSize size = rasterSize(pixelsPerUnit, scaleFactor);
    sprite_->prepare(size.width, size.height);
}

void Image::draw(UiPainter& painter, float alpha) {
    const Color c = drawnColor(alpha);
    if (c.a <= 0) return;
    const RectTransform& r = rectTransform();
    if (!sprite_) {
        painter.fill(r.laidOutToCanvas(), r.laidOutRect(), c);
        return;
    }
    const RasterSize size = rasterSize(painter.pixelsPerUnit(), painter.scaleFactor());
    SDL_Texture* texture = sprite_->texture(painter.list(), size.width, size.height);
    if (!texture) return;
    if (type_ == ImageType::Sliced) {
        const float k = pixelsPerUnitMultiplier_ * painter.pixelsPerUnit();
        const SliceBorder b = sliceBorder_;
        // The border uses the same factor as the raster, so it marks the same part of the art in
        // texture pixels.
        painter.drawSliced(texture, {float(size.width), float(size.height)}, {b.left * k, b.bottom * k, b.right * k, b.top * k},
                           1 / painter.pixelsPerUnit(), r.laidOutToCanvas(), drawnRect(), c);
        return;
    }
    painter.drawTexture(texture, r.laidOutToCanvas(), drawnRect(), c);
}

}  // namespace engine
