// Helper's shared waits, one per length of time and runtime.

#include <cmath>
#include <map>

#include "engine/core/runtime.hpp"
#include "game/helpers/helper.hpp"

namespace HelperClasses {

namespace {

// Float keys in a total order: every NaN is one key, after all numbers; -0 and 0 are one key.
struct SecondsOrder {
    bool operator()(float a, float b) const {
        if (std::isnan(b)) return !std::isnan(a);
        return a < b;
    }
};

// Per runtime: a map node never moves, so the waits handed out stay where they are.
struct WaitCaches {
    std::map<float, engine::WaitForSeconds, SecondsOrder> _cachedWaitForSeconds;
    std::map<float, engine::WaitForSecondsRealtime, SecondsOrder> _cachedWaitForSecondsRealtime;
};

template <class Wait>
const Wait& cached(std::map<float, Wait, SecondsOrder>& cache, float seconds) {
    return cache.try_emplace(seconds, Wait{seconds}).first->second;
}

}  // namespace

const engine::WaitForSeconds& Helper::GetCachedWaitForSeconds(engine::Runtime& runtime, float seconds) {
    return cached(runtime.local<WaitCaches>()._cachedWaitForSeconds, seconds);
}

const engine::WaitForSecondsRealtime& Helper::GetCachedWaitForSecondsRealtime(engine::Runtime& runtime,
                                                                               float seconds) {
    return cached(runtime.local<WaitCaches>()._cachedWaitForSecondsRealtime, seconds);
}

}  // namespace HelperClasses
