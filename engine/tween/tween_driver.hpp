#pragma once
// Every kind of value a tween can drive, held by value in the tween's record so that running
// one costs no allocation. Each kind offers capture() (read the start value), apply(eased,
// increments) and its target's liveness.

#include <variant>

#include "engine/tween/rotation_driver.hpp"
#include "engine/tween/shake_driver.hpp"
#include "engine/tween/value_driver.hpp"

namespace engine {

using TweenDriver = std::variant<std::monostate, ValueDriver<float>, ValueDriver<Vec2>, ValueDriver<Vec3>,
                                 ValueDriver<Quat>, RotationDriver, ShakeDriver<Vec3>, ShakeDriver<Quat>>;

inline bool driverTargetAlive(const TweenDriver& driver) {
    return std::visit(
        [](const auto& d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(d)>, std::monostate>) return false;
            else return d.target.isAlive();
        },
        driver);
}

// Reads the start value the first time only: restarts and loops go back to that same value.
inline void driverCaptureOnce(TweenDriver& driver) {
    std::visit(
        [](auto& d) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(d)>, std::monostate>)
                if (!d.captured) d.capture();
        },
        driver);
}

// Writes the value of a loop point; nothing before the start value was read.
inline void driverApply(TweenDriver& driver, float eased, int increments) {
    std::visit(
        [&](auto& d) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(d)>, std::monostate>)
                if (d.captured) d.apply(eased, increments);
        },
        driver);
}

}  // namespace engine
