#pragma once
// An object of a scene: a name, a transform, a layer, an active flag and its components, which it
// owns. Everything else refers to it through Ref<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Component;
class Scene;
class Runtime;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Names of the ancestors and this object, joined by '/'.
    std::string path() const;
    // Whether path() equals `path`, without building it (searches by path run during play).
    bool hasPath(std::string_view path) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // 0 to 31; anything else is std::out_of_range naming "layer".
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Runs OnEnable/OnDisable (and a first Awake) on every component whose activity changes.
    void setActive(bool active);

    Scene& scene() const { return *scene_; }
    Runtime& runtime() const;

    SceneObject* parent() const;
    // Reparents; lifecycle calls follow if the activity in the hierarchy changes.
    void setParent(SceneObject* parent, bool keepWorld = true);
    SceneObject* findChild(std::string_view name) const;

    // Creates a component. On an active object of a running scene it is awoken and enabled at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = Component::make<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Component& attach(std::unique_ptr<Component> component);

    // The first live component that is (or implements) T.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (!c->isAlive()) continue;
            if (auto* t = as<T>(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (!c->isAlive()) continue;
            if (auto* t = as<T>(*c)) out.push_back(t);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    // A final type is matched by its exact type, cheaper than a cast searching the class tree
    // (interface lookups walk parent chains every frame).
    template <class T>
    static T* as(Component& c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
        } else {
            return dynamic_cast<T*>(&c);
        }
    }

    friend class Scene;
    friend class Runtime;
    SceneObject(Scene& scene, std::string name);

    Scene* scene_;
    std::string name_;
    Transform transform_;
    int layer_ = 0;
    bool activeSelf_ = true;
    std::uint64_t sceneOrder_ = 0;  // its place among its scene's objects
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
