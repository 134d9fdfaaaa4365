#include "engine/backend/sdl/frame_pacer.hpp"

namespace engine {

bool FramePacer::waitForNextFrame(int framesPerSecond, bool presented) {
    const std::uint64_t frequency = clock_->frequency();
    const std::uint64_t period = frequency / std::uint64_t(framesPerSecond > 0 ? framesPerSecond : 60);
    const std::uint64_t now = clock_->now();
    if (vsync_) {
        // Nothing waited for the display: the timer paces this frame, and the check of vsync
        // starts again with the next presented one.
        if (!presented) {
            checkedFrames_ = 0;
            sleepToDeadline(now, period, frequency);
            return false;
        }
        deadline_ = 0;
        if (!vsyncFailing(now, period)) return false;
        vsync_ = false;
        deadline_ = 0;
        sleepToDeadline(now, period, frequency);
        return true;
    }
    sleepToDeadline(now, period, frequency);
    return false;
}

void FramePacer::sleepToDeadline(std::uint64_t now, std::uint64_t period, std::uint64_t frequency) {
    if (deadline_ == 0 || now > deadline_ + kCatchUpFrames * period) deadline_ = now;  // first frame, or a stall
    deadline_ += period;
    // Slept to a tenth of a millisecond before the deadline (a sleep here wakes within about that
    // on an idle machine), then waited out awake: the frames keep to the deadline within a fraction
    // of a millisecond for a third of a percent of a core.
    const std::uint64_t awake = frequency / 10000;
    for (; now < deadline_; now = clock_->now()) {
        const std::uint64_t left = deadline_ - now;
        if (left > awake) clock_->sleepFor(left - awake);
        else clock_->yield();
    }
}

bool FramePacer::vsyncFailing(std::uint64_t now, std::uint64_t period) {
    if (checkedFrames_ == 0) checkStart_ = now;
    if (++checkedFrames_ <= kVsyncCheckFrames) return false;
    const double took = double(now - checkStart_);
    checkedFrames_ = 0;
    return took < kVsyncLeastShare * kVsyncCheckFrames * double(period);
}

}  // namespace engine
