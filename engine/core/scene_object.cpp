/*
 * Ties an object's name, active flag and components to its place in the transform tree. Parent
 * links live in the transforms, so paths and activity are worked out by walking up them on each
 * call, not stored. A change of flag or parent compares activity before and after, and calls the
 * runtime only if it differs, the scene is running and lifecycle calls are not held.
 */
#include "engine/core/scene_object.hpp"

#include <stdexcept>

#include "engine/core/component.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {
    enterTable(runtime().objectIds_);
}

// The loop walks a copy of the child list, because unlinking a child changes the list itself.
SceneObject::~SceneObject() {
    // Children are owned by the scene, not by their parent: unlink both ways.
    for (Transform* child : std::vector<Transform*>(transform_.children())) child->setParent(nullptr, false);
    transform_.setParent(nullptr, false);
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

bool SceneObject::hasPath(std::string_view path) const {
    // Matched from the end, one name and one '/' at a time up the parent chain.
    for (const SceneObject* o = this;;) {
        // For "Canvas/Title", Title strips its name and the '/', then Canvas strips the rest and
        // the root finds nothing left: a match. With "A/Canvas/Title" the root is left with "A/",
        // so it fails.
        if (!path.ends_with(o->name_)) return false;
        path.remove_suffix(o->name_.size());
        o = o->parent();
        if (!o) return path.empty();
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer: must be 0 to 31, was " + std::to_string(layer));
    layer_ = layer;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active || !isAlive()) return;
    // Under an inactive parent both readings are false, so only the flag changes and no lifecycle
    // call follows.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive || !scene_->isRunning() || runtime().lifecycleHeld()) return;
    if (isActive) runtime().activateTree(*this);
    else runtime().deactivateTree(*this);
}

Runtime& SceneObject::runtime() const { return scene_->runtime(); }

SceneObject* SceneObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    const bool wasActive = activeInHierarchy();
    transform_.setParent(parent ? &parent->transform() : nullptr, keepWorld);
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive || !scene_->isRunning() || runtime().lifecycleHeld()) return;
    if (isActive) runtime().activateTree(*this);
    else runtime().deactivateTree(*this);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (Transform* child : transform_.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
    }
    return nullptr;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.enterTable(runtime().objectIds_);
    // The typeid of the reference gives the component's dynamic type, not Component.
    if (!c.type_) c.type_ = runtime().types().find(typeid(c));
    components_.push_back(std::move(component));
    runtime().onComponentAttached(c);
    return c;
}

}  // namespace engine
