/*
 * Fits the world view and the interface layout into the window, again after each change of size or
 * view shape.
 */
#include "engine/render/screen.hpp"

#include <algorithm>

namespace engine {

void Screen::setSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, as drawableViewport divides by these.
    window_ = {float(std::max(windowWidth, 1)), float(std::max(windowHeight, 1))};
    drawable_ = {float(std::max(drawableWidth, 1)), float(std::max(drawableHeight, 1))};
    fitViewport();
}

void Screen::setViewShape(ViewShape shape) {
    shape_ = shape;
    fitViewport();
}

void Screen::fitViewport() {
    const float width = shape_.maximumAspect > 0 ? std::min(window_.x, window_.y * shape_.maximumAspect) : window_.x;
    layoutSize_ = {width, window_.y};
    // A 1000 by 800 window with maximum aspect 0.5 gives width 400: shown from x 300 with bars, or
    // all 1000 from x 0 when filling.
    const float shown = shape_.fillWiderWindow ? window_.x : width;
    viewport_ = {(window_.x - shown) * 0.5f, 0, shown, window_.y};
}

PixelRect Screen::drawableViewport() const {
    const float sx = drawable_.x / window_.x;
    const float sy = drawable_.y / window_.y;
    return {viewport_.x * sx, viewport_.y * sy, viewport_.width * sx, viewport_.height * sy};
}

}  // namespace engine
