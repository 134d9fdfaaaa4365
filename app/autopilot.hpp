#pragma once
// A simple pilot for demos and soak runs: taps the title screen once, then taps whenever the fish
// sinks below the middle of the gap ahead (leaning toward the height of the gap after it). It
// presses the primary pointer like a player would, at the platform-events phase, so everything
// downstream sees an ordinary tap.

#include <vector>

class Obstacle;

namespace engine {
class Runtime;
}

namespace reefrun {

class Autopilot {
public:
    // Create it after the platform, so its presses land on top of the platform's own input.
    explicit Autopilot(engine::Runtime& runtime);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

private:
    void steer();

    engine::Runtime& runtime_;
    int hook_ = 0;
    bool startTapped_ = false;
    bool holding_ = false;
    int framesSinceTap_ = 0;
    std::vector<Obstacle*> obstacles_;  // kept, so a steady frame allocates nothing
};

}  // namespace reefrun
