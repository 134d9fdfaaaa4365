/*
 * Adds objects to a scene and searches them. A new object goes to the end of the list with the
 * next order number. Counting and searching skip empty slots and dead objects.
 */
#include "engine/core/scene.hpp"

#include "engine/core/runtime.hpp"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, SceneKind kind)
    : runtime_(runtime), name_(std::move(name)), kind_(kind) {}

Scene::~Scene() = default;

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    object.sceneOrder_ = nextObjectOrder_++;
    if (parent) object.transform().setParent(&parent->transform(), false);
    return object;
}

std::size_t Scene::objectCount() const {
    std::size_t n = 0;
    forEachObject([&n](const SceneObject&) { ++n; });
    return n;
}

SceneObject* Scene::find(std::string_view pathOrName) const {
    SceneObject* byName = nullptr;
    int nameMatches = 0;
    for (const auto& o : objects_) {
        if (!o || !o->isAlive()) continue;
        // A root's path is its bare name, so the first root of that name wins at once, even when
        // other objects share it.
        if (o->hasPath(pathOrName)) return o.get();
        if (o->name() == pathOrName) {
            byName = o.get();
            ++nameMatches;
        }
    }
    return nameMatches == 1 ? byName : nullptr;
}

}  // namespace engine
