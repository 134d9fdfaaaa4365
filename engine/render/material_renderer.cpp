/*
 * Turns an object's position, size and scale into a pixel rectangle for its material to fill.
 */
#include "engine/render/material_renderer.hpp"

#include <cmath>

#include "engine/core/type_builder.hpp"

namespace engine {

void MaterialRenderer::Reflect(TypeBuilder<MaterialRenderer>& t) {
    t.field<&MaterialRenderer::material_>("material")
        .field<&MaterialRenderer::size_>("size")
        .field<&MaterialRenderer::color_>("color")
        .field<&MaterialRenderer::sortingOrder_>("sortingOrder");
}

void MaterialRenderer::draw(const WorldView& view) {
    if (!material_) return;
    const Vec3 scale = transform().lossyScale();
    // A mirrored scale still gives a positive width: size 2, scale -1.5 and 100 pixels per unit
    // make 300.
    const float width = std::fabs(size_.x * scale.x) * view.pixelsPerUnit;
    const float height = std::fabs(size_.y * scale.y) * view.pixelsPerUnit;
    const Vec2 at = view.toPixels(transform().position());
    // From the centre to the corner PixelRect starts at.
    material_->draw(*view.list, {at.x - width * 0.5f, at.y - height * 0.5f, width, height}, color_);
}

}  // namespace engine
