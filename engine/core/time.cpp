/*
 * Turns raw frame durations into clamped, scaled and real time, and measures those durations on a
 * monotonic clock.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <chrono>

namespace engine {

void Time::advance(double rawSeconds) {
    // The negated test also catches NaN, which would otherwise stay in realtime_ for good.
    if (!(rawSeconds >= 0)) rawSeconds = 0;
    realtime_ += rawSeconds;
    // With the default settings, a 2 s stall adds 2 to realtime_ but only 1/3 to time_.
    unscaledDeltaTime_ = float(std::min(rawSeconds, double(maximumDeltaTime_)));
    deltaTime_ = unscaledDeltaTime_ * timeScale();
    time_ += deltaTime_;
    ++frameCount_;
}

double SteadyClock::tick() {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    const double seconds = last_ < 0 ? 0.0 : double(now - last_) * 1e-9;
    last_ = now;
    return seconds;
}

}  // namespace engine
