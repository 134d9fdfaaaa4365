/*
 * Hit-tests a canvas's laid-out elements by bringing the point into each element's own space,
 * where even a rotated or scaled element is a plain rectangle.
 */
#include "engine/ui/graphic_raycaster.hpp"

#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& t) { t.requires_<Canvas>(); }

void GraphicRaycaster::raycast(const LaidOutCanvas& canvas, std::span<const UiElement> elements, Vec2 canvasPoint,
                               std::vector<RaycastHit>& hits) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
        Vec2 local;
        // A false inverseApply counts as a miss, and the short circuit keeps local from being used
        // then.
        if (it->rect->laidOutToCanvas().inverseApply(canvasPoint, local) && it->rect->laidOutRect().contains(local)) {
            hits.push_back({it->graphic, canvas.canvas});
        }
    }
}

}  // namespace engine
