#include "engine/tween/loop_point.hpp"

#include <climits>
#include <cmath>

namespace engine {

namespace {

LoopPoint pointInLoop(long long loop, float local, LoopType type, Ease ease) {
    const bool backwards = type == LoopType::Yoyo && loop % 2 == 1;
    const int increments = type == LoopType::Incremental ? int(loop > INT_MAX ? INT_MAX : loop) : 0;
    return {evaluate(ease, backwards ? 1.0f - local : local), increments};
}

}  // namespace

LoopPoint loopPointAt(double playTime, float duration, LoopType type, Ease ease) {
    if (duration <= 0.0f) return pointInLoop(0, 1.0f, type, ease);
    const double loops = std::floor(playTime / double(duration));
    const float local = float((playTime - loops * double(duration)) / double(duration));
    return pointInLoop((long long)loops, local, type, ease);
}

LoopPoint loopEndPoint(int loops, LoopType type) {
    // The end of a loop is exact for every easing, so no easing is needed here.
    return pointInLoop(loops - 1, 1.0f, type, Ease::Linear);
}

}  // namespace engine
