#include "engine/ui/image.hpp"

#include "engine/ui/ui_painter.hpp"

namespace engine {

void Image::Reflect(TypeBuilder<Image>& t) {
    reflectGraphic(t);
    t.field<&Image::preserveAspect_>("preserveAspect").requires_<RectTransform>();
}

void Image::draw(UiPainter& painter, float alpha) {
    const Color c = drawnColor(alpha);
    if (c.a <= 0) return;
    const RectTransform& r = rectTransform();
    painter.fill(r.laidOutToCanvas(), r.laidOutRect(), c);
}

}  // namespace engine
