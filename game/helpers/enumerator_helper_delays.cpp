// EnumeratorHelper's delays, in scaled and in real time.

#include "engine/core/runtime.hpp"
#include "game/helpers/enumerator_helper.hpp"
#include "game/helpers/helper.hpp"

namespace HelperClasses {

// With frames of 0.25 s and a maxDelay of 0.5 the sum runs 0.25, 0.5, 0.75: three frames.
engine::Routine EnumeratorHelper::AddDelay(engine::Runtime& runtime, float maxDelay) {
    float delay = 0;
    while (delay <= maxDelay) {
        delay += runtime.time().deltaTime();
        co_await engine::NextFrame{};
    }
}

// A maxDelay of 2.5 passes the test at 0, 1 and 2, so it waits three seconds.
engine::Routine EnumeratorHelper::AddOneSecRealTimeDelay(engine::Runtime& runtime, float maxDelay) {
    float delay = 0;
    while (delay <= maxDelay) {
        delay += 1;
        co_await Helper::GetCachedWaitForSecondsRealtime(runtime, 1.0f);
    }
}

}  // namespace HelperClasses
