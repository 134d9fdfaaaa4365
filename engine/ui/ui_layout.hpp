#pragma once
// The layout pass: places every rectangle of the enabled canvases from its parent, top down, and
// lists the elements that draw, in drawing order (a parent before its children, siblings in
// hierarchy order), with what their canvas groups say. The lists keep their storage from frame
// to frame, so a steady frame allocates nothing. It watches the transforms it places, so that
// whatever could leave its pointers stale (an element or canvas going away) asks for a new pass.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/ui/affine2.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct UiElement {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the canvas groups' alpha on and above it
    bool blocksRaycasts = true;  // no group on or above it lets the pointer through
};

struct LaidOutCanvas {
    Canvas* canvas = nullptr;
    std::size_t begin = 0, end = 0;  // its elements in UiLayout::elements()
};

class UiLayout {
public:
    // Lays out `canvases` in the order given (which is drawing order).
    void run(std::span<Canvas* const> canvases);
    const std::vector<LaidOutCanvas>& canvases() const { return canvases_; }
    std::span<const UiElement> elementsOf(const LaidOutCanvas& c) const {
        return std::span<const UiElement>(elements_).subspan(c.begin, c.end - c.begin);
    }

private:
    void visit(RectTransform& rect, const Affine2& toCanvas, float alpha, bool blocks);
    void placeChildren(const RectTransform& parent, float alpha, bool blocks);

    std::vector<UiElement> elements_;
    std::vector<LaidOutCanvas> canvases_;
};

}  // namespace engine
