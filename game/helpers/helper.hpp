#pragma once
// Shared waits, short number texts, screen-to-world positions and get-or-add of components.

#include <map>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace HelperClasses {

class Helper {
public:
    Helper() = delete;

    // The one wait of `seconds` of scaled (or real) time of this runtime, made on the first request
    // and shared by every later one. All NaNs share one entry, and -0 is 0.
    static const engine::WaitForSeconds& GetCachedWaitForSeconds(engine::Runtime& runtime, float seconds);
    static const engine::WaitForSecondsRealtime& GetCachedWaitForSecondsRealtime(engine::Runtime& runtime,
                                                                                 float seconds);

    // The suffix of each exponent 3, 6, ..., 303: "K", "M", "B", "T", then "aa", "ab", ... "ds".
    static const std::map<double, std::string>& Prefixes();

    // `number` as a short text: below 10 to the power of `notateAfter` (rounded up, see
    // MathHelper::Pow) with two decimals as it is; from there on divided by the largest power of
    // ten with an exponent e that is a multiple of 3 and not above its own, with two decimals and
    // the suffix of e (999999 with 3 gives "1000.00K", 1234567 gives "1.23M"). Where the table has
    // no suffix: below 1000 (e = 0) no suffix, from 1e306 on the last one, "ds", with a quotient
    // of 1000 and more. Two decimals with '.' in any locale, to the nearest; an exact half (only
    // x.125, x.375, x.625 and x.875 are exact in binary) rounds away from zero. NaN and the
    // infinities read "NaN", "Infinity" and "-Infinity".
    static std::string NotateNumber(double number, float notateAfter);

    // The world position of a screen position (pixels, z the distance in front of the camera).
    static engine::Vec3 GetWorldPos(engine::Vec3 mousePosition, const engine::Camera& camera);

    // The object's T, added first when it has none.
    template <class T>
    static T& GetOrAdd(engine::SceneObject& object) {
        if (T* existing = object.getComponent<T>()) return *existing;
        return object.addComponent<T>();
    }
};

}  // namespace HelperClasses
