/*
 * Reads time from SDL's performance counter and waits with the standard thread library, through
 * one shared instance created on first use.
 */
#include "engine/backend/sdl/pacer_clock.hpp"

#include <SDL_timer.h>

#include <chrono>
#include <thread>

namespace engine {

namespace {

class SystemPacerClock final : public PacerClock {
public:
    std::uint64_t now() override { return SDL_GetPerformanceCounter(); }
    std::uint64_t frequency() override { return SDL_GetPerformanceFrequency(); }
    void sleepFor(std::uint64_t ticks) override {
        // Multiplying first keeps the fraction: 2500 ticks at 1000000000 a second give 2
        // microseconds, rounded down.
        std::this_thread::sleep_for(std::chrono::microseconds(ticks * 1000000 / frequency()));
    }
    void yield() override { std::this_thread::yield(); }
};

}  // namespace

PacerClock& systemPacerClock() {
    static SystemPacerClock clock;
    return clock;
}

}  // namespace engine
