// The ready-made transform tweens of TweenManager: accessors over a transform, kept alive
// through a handle to the scene object that owns it.

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

namespace {

using TransformRef = Ref<Transform>;

template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
Accessor<T> transformAccessor(Transform& transform) {
    const TransformRef ref(&transform, transform.gameObject());
    // The getter and setter run only after the liveness check passed in the same step.
    return {[ref] { return (ref.get()->*Get)(); }, [ref](T value) { (ref.get()->*Set)(value); },
            [ref] { return bool(ref); }};
}

Accessor<Vec3> localScaleOf(Transform& t) {
    return transformAccessor<Vec3, &Transform::localScale, &Transform::setLocalScale>(t);
}
Accessor<Quat> localRotationOf(Transform& t) {
    return transformAccessor<Quat, &Transform::localRotation, &Transform::setLocalRotation>(t);
}
Accessor<Quat> worldRotationOf(Transform& t) {
    return transformAccessor<Quat, &Transform::rotation, &Transform::setRotation>(t);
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

}  // namespace engine
