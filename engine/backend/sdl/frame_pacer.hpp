#pragma once
// Holds the loop to a frame rate by sleeping away what is left of each frame, so an idle game
// does not keep a core busy. Deadlines follow one another, so short sleeps even out; after a
// stall the pacer starts afresh instead of rushing to catch up.

#include <cstdint>

namespace engine {

class FramePacer {
public:
    // Waits until the current frame's time at `framesPerSecond` is over (60 when 0 or less).
    void waitForNextFrame(int framesPerSecond);

private:
    std::uint64_t deadline_ = 0;  // performance counter ticks
};

}  // namespace engine
