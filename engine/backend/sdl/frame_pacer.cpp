#include "engine/backend/sdl/frame_pacer.hpp"

#include <SDL_timer.h>

namespace engine {

bool FramePacer::waitForNextFrame(int framesPerSecond) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / std::uint64_t(framesPerSecond > 0 ? framesPerSecond : 60);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (vsync_) {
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
    if (deadline_ == 0 || now > deadline_ + period) deadline_ = now;  // first frame, or after a stall
    deadline_ += period;
    if (now >= deadline_) return;
    const std::uint64_t milliseconds = (deadline_ - now) * 1000 / frequency;
    if (milliseconds > 0) SDL_Delay(Uint32(milliseconds));
}

bool FramePacer::vsyncFailing(std::uint64_t now, std::uint64_t period) {
    if (checkedFrames_ == 0) checkStart_ = now;
    if (++checkedFrames_ <= kVsyncCheckFrames) return false;
    const double took = double(now - checkStart_);
    checkedFrames_ = 0;
    return took < kVsyncLeastShare * kVsyncCheckFrames * double(period);
}

}  // namespace engine
