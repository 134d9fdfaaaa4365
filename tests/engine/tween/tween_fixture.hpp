#pragma once
// A tween manager on a headless runtime's random source and log, driven by hand in fixed
// steps, and plain values for tweens to move.

#include <cmath>

#include "engine/tween/tween_manager.hpp"
#include "support/headless.hpp"

namespace reeftest {

class TweenTest : public HeadlessTest {
protected:
    // Steps of 1/8 s: every time these tests name is reached exactly.
    static constexpr float kStep = 0.125f;

    engine::TweenManager tweens{runtime().random(), runtime().log()};

    void advance(float seconds, float step = kStep) {
        for (int i = 0, n = int(std::lround(seconds / step)); i < n; ++i) tweens.update(step, step);
    }

    template <class T>
    static engine::Accessor<T> at(T& value) {
        return {[&value] { return value; }, [&value](T v) { value = v; }, {}};
    }
};

}  // namespace reeftest
