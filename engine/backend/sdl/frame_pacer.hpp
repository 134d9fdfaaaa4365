#pragma once
// Holds the loop to a frame rate. By sleeping away what is left of each frame, so an idle game
// does not keep a core busy: deadlines follow one another, so a frame that ends late is made up by
// the next ones and the rate holds; only a frame far behind (a stall) starts the deadlines afresh,
// since each frame advances the game by one fixed step and rushing would speed it up. Or, with
// vsync, by letting presenting wait for the display; the pacer then only checks that it really
// waits, since some drivers take vsync and present at once, and falls back to sleeping when frames
// keep coming too fast.

#include <cstdint>

#include "engine/backend/sdl/pacer_clock.hpp"

namespace engine {

class FramePacer {
public:
    explicit FramePacer(bool vsync = false, PacerClock& clock = systemPacerClock()) : clock_(&clock), vsync_(vsync) {}

    // Waits until the current frame's time at `framesPerSecond` is over (60 when 0 or less);
    // `presented` says whether the frame was presented (with vsync, only a present waits).
    // Returns true on the one call where it stops trusting vsync.
    bool waitForNextFrame(int framesPerSecond, bool presented = true);
    bool vsync() const { return vsync_; }

    // Frames checked at a time, and the share of their time that vsync must at least take.
    static constexpr int kVsyncCheckFrames = 30;
    static constexpr double kVsyncLeastShare = 0.75;
    // Behind by more frames than this, the pacer starts afresh instead of catching up.
    static constexpr int kCatchUpFrames = 4;

private:
    void sleepToDeadline(std::uint64_t now, std::uint64_t period, std::uint64_t frequency);
    // True when the frames since the last check came faster than vsync would allow.
    bool vsyncFailing(std::uint64_t now, std::uint64_t period);

    PacerClock* clock_;  // a pointer, so that a pacer can be assigned anew
    bool vsync_;
    std::uint64_t deadline_ = 0;     // clock ticks
    std::uint64_t checkStart_ = 0;   // start of the frames being checked
    int checkedFrames_ = 0;
};

}  // namespace engine
