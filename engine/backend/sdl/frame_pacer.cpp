#include "engine/backend/sdl/frame_pacer.hpp"

#include <SDL_timer.h>

namespace engine {

void FramePacer::waitForNextFrame(int framesPerSecond) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / std::uint64_t(framesPerSecond > 0 ? framesPerSecond : 60);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (deadline_ == 0 || now > deadline_ + period) deadline_ = now;  // first frame, or after a stall
    deadline_ += period;
    if (now >= deadline_) return;
    const std::uint64_t milliseconds = (deadline_ - now) * 1000 / frequency;
    if (milliseconds > 0) SDL_Delay(Uint32(milliseconds));
}

}  // namespace engine
