// The ready-made transform tweens of TweenManager: accessors over a transform or an interface
// rectangle, kept alive through a handle to what owns it.

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// `lifetime` is the object whose destruction ends the accessor.
template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
Accessor<T> accessorOf(Owner& owner, const Object& lifetime) {
    const Ref<Owner> ref(&owner, lifetime);
    // The getter and setter run only after the liveness check passed in the same step.
    return {[ref] { return (ref.get()->*Get)(); }, [ref](T value) { (ref.get()->*Set)(value); },
            [ref] { return bool(ref); }};
}

Accessor<Vec3> localScaleOf(Transform& t) {
    return accessorOf<Transform, Vec3, &Transform::localScale, &Transform::setLocalScale>(t, t.gameObject());
}
Accessor<Quat> localRotationOf(Transform& t) {
    return accessorOf<Transform, Quat, &Transform::localRotation, &Transform::setLocalRotation>(t, t.gameObject());
}
Accessor<Quat> worldRotationOf(Transform& t) {
    return accessorOf<Transform, Quat, &Transform::rotation, &Transform::setRotation>(t, t.gameObject());
}
Accessor<Vec2> anchoredPositionOf(RectTransform& r) {
    return accessorOf<RectTransform, Vec2, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>(r, r);
}

}  // namespace

Tween TweenManager::localScale(Transform& transform, Vec3 to, float duration) {
    return value(localScaleOf(transform), to, duration);
}

Tween TweenManager::localRotation(Transform& transform, Vec3 to, float duration, RotateMode mode) {
    return rotation(mode == RotateMode::WorldAxisAdd ? worldRotationOf(transform) : localRotationOf(transform), to,
                    duration, mode);
}

Tween TweenManager::shakeLocalScale(Transform& transform, float duration, const ShakeSettings& settings) {
    return shakeScale(localScaleOf(transform), duration, settings);
}

Tween TweenManager::shakeLocalRotation(Transform& transform, float duration, const ShakeSettings& settings) {
    return shakeRotation(localRotationOf(transform), duration, settings);
}

Tween TweenManager::anchoredPosition(RectTransform& rect, Vec2 to, float duration, bool snapping) {
    return anchoredPosition(anchoredPositionOf(rect), to, duration, snapping);
}

}  // namespace engine
