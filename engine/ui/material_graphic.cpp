/*
 * Hands the material to the painter with the matrix and rectangle of the last layout pass. Without
 * a material nothing is drawn, not even a plain fill.
 */
#include "engine/ui/material_graphic.hpp"

#include "engine/ui/ui_painter.hpp"

namespace engine {

void MaterialGraphic::Reflect(TypeBuilder<MaterialGraphic>& t) {
    reflectGraphic(t);
    t.field<&MaterialGraphic::material_>("material").requires_<RectTransform>();
}

void MaterialGraphic::draw(UiPainter& painter, float alpha) {
    const Color c = drawnColor(alpha);
    if (!material_ || c.a <= 0) return;
    const RectTransform& r = rectTransform();
    painter.drawMaterial(*material_, r.laidOutToCanvas(), r.laidOutRect(), c);
}

}  // namespace engine
