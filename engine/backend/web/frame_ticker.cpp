#include "engine/backend/web/frame_ticker.hpp"

#include <cmath>

namespace engine {

namespace {
// Refreshes come a little early or late: a frame a quarter period early is taken at this refresh
// rather than left to the next, which at 60 Hz would skip one.
constexpr double kEarlyShare = 0.25;
}  // namespace

FrameTicker::FrameTicker(double framesPerSecond, int mostAtOnce) : period_(1.0 / framesPerSecond), mostAtOnce_(mostAtOnce) {}

int FrameTicker::due(double nowSeconds) {
    if (!started_) {
        started_ = true;
        next_ = nowSeconds + period_;
        return 1;
    }
    if (nowSeconds < next_ - period_ * kEarlyShare) return 0;
    int count = 1 + int(std::floor((nowSeconds - next_ + period_ * kEarlyShare) / period_));
    if (count > mostAtOnce_) {
        next_ = nowSeconds + period_;
        return mostAtOnce_;
    }
    next_ += count * period_;
    return count;
}

}  // namespace engine
