#pragma once
// An element that draws a sprite tinted by its colour, or, with no sprite, a plain rectangle of
// its colour (a fully transparent colour draws nothing but can still be hit by the pointer).
// With preserveAspect the sprite keeps its proportions, centred in the rectangle.

#include "engine/ui/graphic.hpp"

namespace engine {

class Image final : public Graphic {
public:
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    void draw(UiPainter& painter, float alpha) override;

    static void Reflect(TypeBuilder<Image>& t);

private:
    bool preserveAspect_ = false;
};

}  // namespace engine
