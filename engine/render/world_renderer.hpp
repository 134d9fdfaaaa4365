#pragma once
// Draws the world part of a frame: the window cleared black (the bars beside a narrow view, which
// may show the darkened backdrop instead: see ViewShape), the main
// camera's view filled with its background colour, then every enabled Renderer2D on an active
// object, by sorting order, clipped to the view. The clear and the colour are left out where the
// view fills the window or the first renderer covers the view with opaque art. The interface draws after it; the platform
// presents. A steady frame allocates nothing.

#include <vector>

#include "engine/render/screen.hpp"

namespace engine {

class DrawList;
class Runtime;
class Camera;
class Renderer2D;
struct WorldView;

class WorldRenderer {
public:
    explicit WorldRenderer(Runtime& runtime) : runtime_(runtime) {}

    void draw(DrawList& list, const Screen& screen);
    // Has every renderer start making what its next draw needs (Renderer2D::prepare), before the
    // platform has a renderer: the first frame's art is made while the GPU driver starts.
    void prepare(const Screen& screen);
    // Renderers drawn in the last frame.
    int drawnLastFrame() const { return drawn_; }
    // Full-view passes (the clear, the background colour) left out in the last frame because what
    // was drawn over them covers every pixel.
    int skippedPassesLastFrame() const { return skippedPasses_; }

private:
    void drawBarBackdrop(const WorldView& world, Vec2 drawable, float shade);
    static WorldView viewOf(DrawList* list, const Camera* camera, const PixelRect& view, DrawStats* stats);
    // Every enabled renderer into sorted_, by sorting order, then scene order.
    void sortRenderers();

    struct Entry {
        int order;
        int index;
        Renderer2D* renderer;
    };
    Runtime& runtime_;
    std::vector<Entry> sorted_;
    int drawn_ = 0;
    int skippedPasses_ = 0;
};

}  // namespace engine
