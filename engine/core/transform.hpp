#pragma once
// Position, rotation and scale of a scene object, relative to its parent. Part of the scene object
// (not a component); the parent and children links live here.
//
// A value that is not finite (an overflow or a NaN from somewhere) is refused: the transform keeps
// what it had, and the first refusal is logged with the object's path, so one bad number stops
// the object instead of spreading through everything placed relative to it.

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

    // World space.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Re-links this transform under `parent` (or the scene root). With `keepWorld` the world
    // position, rotation and scale are kept; otherwise the local values are.
    void setParent(Transform* parent, bool keepWorld = true);
    bool isChildOf(const Transform& ancestor) const;

    // A pass that places objects from data of their own (the interface layout) watches the
    // transforms it reads: a change to a watched transform's local values, or a parent change of
    // it or into it, moves Runtime::watchedChanges(), so the pass can skip a frame where none moved.
    void watch() { watched_ = true; }

private:
    // False (and logged, the first time) when the value is not finite.
    bool accepts(bool finite, const char* what);
    void noteWatchedChange();

    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool refusedNonFinite_ = false;
    bool watched_ = false;
};

}  // namespace engine
