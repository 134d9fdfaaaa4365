#pragma once
// The part of a canvas that lets the pointer hit its elements. While it (and its canvas) is
// enabled, a point hits every graphic of the canvas that is a raycast target, lies under the point
// and is not behind a group that lets the pointer through; the topmost comes first.

#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine {

template <class T>
class TypeBuilder;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class GraphicRaycaster final : public Component {
public:
    // Appends the hits among `elements` (one canvas's, in drawing order) at `canvasPoint` (canvas
    // space), topmost first.
    void raycast(const LaidOutCanvas& canvas, std::span<const UiElement> elements, Vec2 canvasPoint,
                 std::vector<RaycastHit>& hits) const;

    static void Reflect(TypeBuilder<GraphicRaycaster>& t);
};

}  // namespace engine
