#pragma once
// Position, rotation and scale of a scene object, relative to its parent. Part of the scene object
// (not a component); the parent and children links live here.
//
// A value that is not finite (an overflow or a NaN from somewhere) is refused: the transform keeps
// what it had, and the first refusal is logged with the object's path, so one bad number stops
// the object instead of spreading through everything placed relative to it.
//
// World values are kept once computed, until a local value of the transform or of an ancestor
// changes (or a parent does): each change takes a stamp from the runtime's pose clock, and a kept
// value is good while the newest stamp up the parent chain is the one it was computed at. A kept
// value is the very number a fresh computation would give.

#include <cstdint>
#include <limits>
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
    Vec3 eulerAngles() const;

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

    // Stamps of the runtime's pose clock, for caches of what a pose gives (they only grow, so an
    // equal stamp means nothing changed): the newest change of this transform's local values or
    // parent; of those or an ancestor's; of the rotation or parent, or the scale or parent, of
    // this transform or an ancestor.
    std::uint64_t localPoseStamp() const { return posedAt_; }
    std::uint64_t poseStamp() const { return newestUp(&Transform::posedAt_); }
    std::uint64_t rotationStamp() const { return newestUp(&Transform::turnedAt_); }
    std::uint64_t scaleStamp() const { return newestUp(&Transform::scaledAt_); }

private:
    // False (and logged, the first time) when the value is not finite.
    bool accepts(bool finite, const char* what);
    void noteWatchedChange();
    enum Change { Moved = 0, Turned = 1, Scaled = 2, Reparented = Turned | Scaled };
    void posed(Change change);

    // The newest of one kind of stamp from here up to the root.
    std::uint64_t newestUp(std::uint64_t Transform::*stamp) const;

    // A world value and the stamp it was computed at.
    template <class V>
    struct Kept {
        V value{};
        std::uint64_t stamp = std::numeric_limits<std::uint64_t>::max();  // no value yet
        template <class Compute>
        V at(std::uint64_t now, Compute&& compute) {
            if (stamp != now) {
                value = compute();
                stamp = now;
            }
            return value;
        }
    };

    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool refusedNonFinite_ = false;
    bool watched_ = false;
    std::uint64_t posedAt_ = 0;
    std::uint64_t turnedAt_ = 0;
    std::uint64_t scaledAt_ = 0;
    mutable Kept<Vec3> position_;
    mutable Kept<Quat> rotation_;
    mutable Kept<Vec3> lossyScale_;
    mutable Kept<Vec3> eulerAngles_;
};

}  // namespace engine
