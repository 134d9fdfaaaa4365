#include "engine/ui/canvas_group.hpp"

#include "engine/core/enabled_components.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.field<&CanvasGroup::alpha_>("alpha")
        .field<&CanvasGroup::interactable_>("interactable")
        .field<&CanvasGroup::blocksRaycasts_>("blocksRaycasts");
}

void CanvasGroup::OnEnable() {
    EnabledComponents<CanvasGroup>::add(*this);
    noteLayoutChange(*this);
}

void CanvasGroup::OnDisable() {
    EnabledComponents<CanvasGroup>::remove(*this);
    noteLayoutChange(*this);
}

// Every control asks this each frame. Walking up from it and searching each object above for a
// group compares type names all the way; the few groups that say no are fewer steps.
bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    for (const CanvasGroup* group : EnabledComponents<CanvasGroup>::of(object.runtime())) {
        if (group->interactable_) continue;
        for (const SceneObject* o = &object; o; o = o->parent()) {
            if (o == &group->gameObject()) return false;
        }
    }
    return true;
}

}  // namespace engine
