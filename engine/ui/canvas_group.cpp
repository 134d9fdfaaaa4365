#include "engine/ui/canvas_group.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.field<&CanvasGroup::alpha_>("alpha")
        .field<&CanvasGroup::interactable_>("interactable")
        .field<&CanvasGroup::blocksRaycasts_>("blocksRaycasts");
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const auto* group = o->getComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable_) return false;
    }
    return true;
}

}  // namespace engine
