#pragma once
// `--stats`: a line on standard output when the first frame is shown, with how long after launch;
// then once a second of real time, a line with what the frames cost: frames per second, frame time
// (mean and 99th percentile, from the frame's first event to its present), heap allocations per
// frame (ours and the libraries', and of them those made through operator new, which in a frame
// are ours), the overdraw factor (less what an opaque draw above left undrawn), draw calls and
// texture switches of the last frame drawn, and how many frames a second were drawn and presented
// (an unchanged frame is not); the frames since the last line get one more when the run ends.
// Allocates nothing after its construction.

#include <array>
#include <chrono>
#include <cstdio>

#include "engine/core/scoped_handle.hpp"

namespace engine {
class Runtime;
class Screen;
}  // namespace engine

namespace reefrun {

class FrameStats {
public:
    FrameStats(engine::Runtime& runtime, const engine::Screen& screen, std::FILE* out = stdout);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    void beginFrame();
    void endFrame();
    void reportFirstFrame(Clock::time_point now);
    void report(Clock::time_point now);
    long presentedFrames() const;

    engine::Runtime& runtime_;
    const engine::Screen& screen_;
    std::FILE* out_;
    engine::ScopedHandle beginHook_;
    engine::ScopedHandle endHook_;
    Clock::time_point frameStart_{};
    Clock::time_point windowStart_{};
    long long heapAtWindowStart_ = 0;
    long long newAtWindowStart_ = 0;
    long presentedAtWindowStart_ = 0;
    // Frame times of the current second, in milliseconds; a second holds at most this many.
    std::array<float, 1024> times_{};
    int frames_ = 0;
    bool firstFrameReported_ = false;
};

}  // namespace reefrun
