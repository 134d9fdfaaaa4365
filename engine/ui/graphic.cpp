/*
 * Caches the object's rectangle, looking it up again when the reference no longer resolves, and
 * multiplies colour, tint and group alpha for drawing.
 */
#include "engine/ui/graphic.hpp"

namespace engine {

void Graphic::Awake() { rect_ = &RectTransform::of(gameObject()); }

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* r = rect_.get()) return *r;
    rect_ = &RectTransform::of(gameObject());
    return *rect_.get();
}

Color Graphic::drawnColor(float alpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
}

}  // namespace engine
