/*
 * Stores each object's pose relative to its parent and derives world values through the parent
 * links. A local setter refuses non-finite input, reports a watched change, stores the value and
 * stamps it through posed; the world setters convert to local values and end in those same
 * setters. World getters compare the newest stamp up the chain with the one they cached at, so
 * moving an ancestor does no work on its descendants until they are read.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"

namespace engine {

bool Transform::accepts(bool finite, const char* what) {
    if (finite) return true;
    if (!refusedNonFinite_) {
        refusedNonFinite_ = true;
        owner_.runtime().log().error(owner_.path() + ": a " + what +
                                     " that is not a finite number was refused; the object stays where it was");
    }
    return false;
}

void Transform::noteWatchedChange() { owner_.runtime().noteWatchedChange(); }

void Transform::posed(Change change) {
    // A plain move stamps only posedAt_, so cached rotations and scales in the whole subtree stay
    // good.
    posedAt_ = owner_.runtime().nextPoseStamp();
    if (change & Turned) turnedAt_ = posedAt_;
    if (change & Scaled) scaledAt_ = posedAt_;
}

std::uint64_t Transform::newestUp(std::uint64_t Transform::*stamp) const {
    std::uint64_t newest = this->*stamp;
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->*stamp);
    return newest;
}

void Transform::setLocalPosition(Vec3 p) {
    if (!accepts(isFinite(p), "position")) return;
    // Must come before the store, while the old value can still be compared. An equal value is not
    // reported but still takes a new stamp below.
    if (watched_ && p != localPosition_) noteWatchedChange();
    localPosition_ = p;
    posed(Moved);
}

void Transform::setLocalRotation(Quat q) {
    if (!accepts(isFinite(q), "rotation")) return;
    if (watched_ && q != localRotation_) noteWatchedChange();
    localRotation_ = q;
    posed(Turned);
}

void Transform::setLocalScale(Vec3 s) {
    if (!accepts(isFinite(s), "scale")) return;
    if (watched_ && s != localScale_) noteWatchedChange();
    localScale_ = s;
    posed(Scaled);
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position 5 on x, a local x of 3
    // becomes 11.
    Vec3 p = localRotation_.rotate(local.scaled(localScale_)) + localPosition_;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    // Ancestors are undone first, then this transform's steps in reverse: x 11 gives (11 - 5) / 2
    // = 3. An axis scaled to 0 cannot be undone and gives 0.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 unrotated = localRotation_.inverse().rotate(inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
    return position_.at(poseStamp(), [this] { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; });
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    return rotation_.at(rotationStamp(), [this] { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; });
}

Vec3 Transform::eulerAngles() const {
    return eulerAngles_.at(rotationStamp(), [this] { return rotation().eulerAngles(); });
}

void Transform::setRotation(Quat q) {
    setLocalRotation(parent_ ? (parent_->rotation().inverse() * q).normalized() : q);
}

Vec3 Transform::lossyScale() const {
    // Scales multiply axis by axis and ignore rotation, so under a turned, unevenly scaled parent
    // the result is only approximate.
    return lossyScale_.at(scaleStamp(), [this] { return parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_; });
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // A link to itself or to a descendant would close a loop, and the walks up parent_ would never
    // end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // An object on its way out was already no news when it was destroyed.
    if ((watched_ || (parent && parent->watched_)) && owner_.isAlive()) noteWatchedChange();
    // Read before the links change, since these are computed through the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    posed(Reparented);
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        // Under a parent scale of 2, a world scale of 3 becomes 1.5; where the parent's axis is 0,
        // the world number is used as it is.
        setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
}

}  // namespace engine
