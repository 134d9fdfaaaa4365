#pragma once
// The easing curves as stateless constexpr function objects, one family per block. Each maps
// progress t in [0, 1] to eased progress. Out and in-out forms are built from the in form, so a
// family is defined once.

#include <cmath>

#include "engine/core/deterministic_math.hpp"

namespace engine::easing {

inline constexpr float kPi = 3.14159265358979f;

// Runs the in curve backwards: fast start, gentle landing.
template <class In>
struct Out {
    constexpr float operator()(float t) const { return 1.0f - In{}(1.0f - t); }
};

// The in curve over the first half, its out form over the second.
template <class In>
struct InOut {
    constexpr float operator()(float t) const {
        return t < 0.5f ? In{}(2.0f * t) * 0.5f : 1.0f - In{}(2.0f - 2.0f * t) * 0.5f;
    }
};

struct Linear {
    constexpr float operator()(float t) const { return t; }
};

struct InSine {
    constexpr float operator()(float t) const { return 1.0f - dmath::cos(t * kPi * 0.5f); }
};

// t to a whole power: 2 quad, 3 cubic, 4 quart, 5 quint.
template <int Power>
struct InPower {
    constexpr float operator()(float t) const {
        float v = 1.0f;
        for (int i = 0; i < Power; ++i) v *= t;
        return v;
    }
};

struct InExpo {
    constexpr float operator()(float t) const { return t <= 0.0f ? 0.0f : dmath::exp2(10.0f * t - 10.0f); }
};

struct InCirc {
    constexpr float operator()(float t) const { return 1.0f - std::sqrt(1.0f - t * t); }
};

// Winds up with a growing wobble. Period 0.3 of the run, amplitude 1 (the classic curve).
struct InElastic {
    constexpr float operator()(float t) const {
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return -dmath::exp2(10.0f * t - 10.0f) * dmath::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    }
};

// Pulls back before it goes. Overshoot 1.70158 dips about 10% below the start.
struct InBack {
    static constexpr float kOvershoot = 1.70158f;
    constexpr float operator()(float t) const { return t * t * ((kOvershoot + 1.0f) * t - kOvershoot); }
};

// A ball dropped on the end value: four bounces of shrinking height.
struct OutBounce {
    constexpr float operator()(float t) const {
        constexpr float k = 7.5625f, d = 2.75f;
        if (t < 1.0f / d) return k * t * t;
        if (t < 2.0f / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
        if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
        t -= 2.625f / d;
        return k * t * t + 0.984375f;
    }
};

// Flashes swing between start and end: the value reaches the end three times (rising at 0.2,
// 0.6 and 1.0 of the run) and falls back between. A blink for colours and alphas.
struct FlashWave {
    static constexpr int kFlashes = 3;
    constexpr float operator()(float t) const {
        const float s = dmath::sin(float(2 * kFlashes - 1) * kPi * 0.5f * t);
        return s * s;
    }
};
struct Flash {
    constexpr float operator()(float t) const { return FlashWave{}(t); }
};
// The swings grow from nothing to full height.
struct InFlash {
    constexpr float operator()(float t) const { return t * FlashWave{}(t); }
};
// Full swings that settle: the low points rise toward the end value.
struct OutFlash {
    constexpr float operator()(float t) const { return t + (1.0f - t) * FlashWave{}(t); }
};
// Grow over the first half, settle over the second.
struct InOutFlash {
    constexpr float operator()(float t) const {
        const float low = t < 0.5f ? 0.0f : 2.0f * t - 1.0f;
        const float high = t < 0.5f ? 2.0f * t : 1.0f;
        return low + (high - low) * FlashWave{}(t);
    }
};

}  // namespace engine::easing
