#pragma once
// Where canvases sit on the window: the platform screen's view area (the part the world is shown
// in, so the interface lines up with the game and never spills into the letterbox bars), and the
// size their scale is worked out for (the view's, or the program's widest shape where a wider
// view fills the window); with no screen service (tests), a window of the reference size
// 1080 × 1920.
//
// Canvas space is window pixels measured from the view's bottom-left corner, y up; drawing
// multiplies by the pixel density to reach drawable pixels.

#include "engine/core/math.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class Runtime;

struct UiViewport {
    PixelRect view{0, 0, 1080, 1920};  // window pixels, origin top left
    float density = 1;                 // drawable pixels per window pixel
    Vec2 layoutSize{1080, 1920};       // window pixels the canvases are scaled for

    static UiViewport of(const Runtime& runtime);
    bool operator==(const UiViewport&) const = default;

    Vec2 size() const { return {view.width, view.height}; }
    Vec2 toCanvas(Vec2 windowPixel) const { return {windowPixel.x - view.x, view.y + view.height - windowPixel.y}; }
    Vec2 toWindow(Vec2 canvasPoint) const { return {view.x + canvasPoint.x, view.y + view.height - canvasPoint.y}; }
};

}  // namespace engine
