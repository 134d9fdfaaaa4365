#pragma once
// The window the game is drawn in, as the platform reports it: its size in window pixels (what
// pointer positions use), its size in drawable pixels (more on high-density displays), and the
// area inside it where the world and the interface are shown: the whole window, or, when the
// window is wider than the program's view shape allows and the shape does not fill it, a centred
// strip of that shape with bars at its sides.
// Offered as the runtime's Screen service by the platform. Main thread only.

#include "engine/core/math.hpp"
#include "engine/render/draw_stats.hpp"

struct SDL_Renderer;

namespace engine {

class DrawList;

// A rectangle in pixels, origin at the top left, y growing downward.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The program's rules for the world view.
struct ViewShape {
    // The widest view the interface is laid out for, width over height: a taller window is filled
    // (the world's height in view stays the same, so less of its width shows). 0: any shape.
    float maximumAspect = 0;
    // A window wider than that: false, it gets bars at its sides; true, the world fills it (the
    // same height of world, more of its width) and so do the canvases, scaled as for the widest
    // shape, so what is anchored to a side moves out with it and the rest keeps its size.
    bool fillWiderWindow = false;
    // The bars show the world's lowest renderer (its backdrop) blown up to cover them and darkened
    // by this share (0 to 1); below 0 they are plain black.
    float barBackdropShade = -1;
};

class Screen {
public:
    Screen() = default;
    Screen(int width, int height) { setSize(width, height, width, height); }

    // Window and drawable sizes; sizes below one pixel are taken as one.
    void setSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    Vec2 windowSize() const { return window_; }
    Vec2 drawableSize() const { return drawable_; }
    // Drawable pixels per window pixel (2 on a typical high-density display).
    float pixelDensity() const { return drawable_.y / window_.y; }

    void setViewShape(ViewShape shape);
    const ViewShape& viewShape() const { return shape_; }

    // The world view in window pixels, and the same in drawable pixels.
    PixelRect viewport() const { return viewport_; }
    PixelRect drawableViewport() const;
    // The size, in window pixels, the interface is scaled for: the view, or within a wider view
    // that fills the window, the widest shape of the window's height.
    Vec2 layoutSize() const { return layoutSize_; }

    // Where the frame is drawn; null while nothing is drawn (a headless run without pictures).
    SDL_Renderer* renderer() const { return renderer_; }
    // What the frame is recorded into before it reaches the renderer; null with no renderer.
    DrawList* drawList() const { return drawList_; }
    void setRenderer(SDL_Renderer* renderer, DrawList* drawList) {
        renderer_ = renderer;
        drawList_ = drawList;
    }
    // The cost of the frame being drawn; drawing adds to it through a const screen.
    DrawStats& drawStats() const { return stats_; }

private:
    void fitViewport();

    ViewShape shape_;
    Vec2 window_{540, 960};
    Vec2 drawable_{540, 960};
    PixelRect viewport_{0, 0, 540, 960};
    Vec2 layoutSize_{540, 960};
    SDL_Renderer* renderer_ = nullptr;
    DrawList* drawList_ = nullptr;
    mutable DrawStats stats_;
};

}  // namespace engine
