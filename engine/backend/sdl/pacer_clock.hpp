#pragma once
// The time a FramePacer reads and waits on, in ticks of `frequency()` a second. The operating
// system's is SDL's performance counter and sleeping the thread; a test steps its own.

#include <cstdint>

namespace engine {

class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual std::uint64_t now() = 0;
    virtual std::uint64_t frequency() = 0;
    virtual void sleepFor(std::uint64_t ticks) = 0;
    virtual void yield() = 0;
};

// Shared by every pacer: it holds no state.
PacerClock& systemPacerClock();

}  // namespace engine
