#pragma once
// The base of components that draw in the world. Each frame the world renderer draws every enabled
// one on an active object, lowest sortingOrder first; equal orders keep scene order.

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {

class Camera;

// What a renderer needs to put world geometry on the frame, in drawable pixels.
struct WorldView {
    DrawList* list = nullptr;
    const Camera* camera = nullptr;
    PixelRect pixels;          // the camera's view on the frame
    float pixelsPerUnit = 0;   // drawable pixels per world unit
    DrawStats* stats = nullptr;  // where draws are counted; null counts nothing
    Vec2 toPixels(Vec3 world) const;
};

class Renderer2D : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Draws this renderer's share of the frame.
    virtual void draw(const WorldView& view) = 0;
    // Starts making, off the main thread, what the next draw will need; `view` has no list yet.
    virtual void prepare(const WorldView&) {}
    // True when the next draw paints every pixel of the view with no transparency, so nothing drawn
    // before it (the clear, the background colour) would be seen.
    virtual bool coversViewOpaquely(const WorldView&) const { return false; }

protected:
    // Keep the world renderer's list of what to draw.
    void OnEnable() final;
    void OnDisable() final;

    int sortingOrder_ = 0;
};

}  // namespace engine
