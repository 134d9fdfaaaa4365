#pragma once
// Shared waits.

#include "engine/core/routine.hpp"

namespace engine {
class Runtime;
}

namespace HelperClasses {

class Helper {
public:
    Helper() = delete;

    // The one wait of `seconds` of scaled (or real) time of this runtime, made on the first request
    // and shared by every later one. All NaNs share one entry, and -0 is 0.
    static const engine::WaitForSeconds& GetCachedWaitForSeconds(engine::Runtime& runtime, float seconds);
    static const engine::WaitForSecondsRealtime& GetCachedWaitForSecondsRealtime(engine::Runtime& runtime,
                                                                                 float seconds);
};

}  // namespace HelperClasses
