#pragma once
// How many frames of a game stepping at a fixed rate are due at each of the display's refreshes,
// which the browser paces: every refresh of a 60 Hz display, every second one at 120 Hz, and a late
// refresh catches up by a few frames at most (a longer stall is skipped, not replayed at speed).

namespace engine {

class FrameTicker {
public:
    explicit FrameTicker(double framesPerSecond, int mostAtOnce = 3);
    // At a refresh at `nowSeconds` (a steady clock's).
    int due(double nowSeconds);

private:
    double period_;
    int mostAtOnce_;
    double next_ = 0;  // when the next frame is due
    bool started_ = false;
};

}  // namespace engine
