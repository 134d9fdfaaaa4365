#pragma once
// A simple pilot for demos and soak runs: taps the title screen once, then taps whenever the fish
// sinks below the middle of the gap ahead (leaning toward the height of the gap after it). When the
// fish dies it waits for the game-over panel, then takes the revive when one is offered and
// restarts otherwise; it closes an ad break's card once its close button shows. It presses the
// primary pointer like a player would, at the platform-events phase, so everything downstream sees
// an ordinary tap.

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"

class CharacterController;
class ObstacleGenerator;
namespace UI {
class GameOverPanel;
}

namespace engine {
class Runtime;
class SimulatedServices;
}

namespace reefrun {

class PerfectPilot;

class Autopilot {
public:
    // Create it after the platform, so its presses land on top of the platform's own input.
    // `plans`: fly with the planning pilot, which does not die, instead of the demo's rule.
    explicit Autopilot(engine::Runtime& runtime, bool plans = false);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // The simulated ads whose cards it closes; without them a card waits for the player.
    void watchAds(engine::SimulatedServices& services) { ads_ = &services; }

private:
    void steer();
    void fly(engine::Vec2 middle);
    // True while the game is not in flight: a card or the game-over panel is up.
    bool handleInterruption();
    void tap(engine::Vec2 at);
    // The scene's one T on an active object, searched for only until it is found: a search of
    // every component each frame cost more than the rest of the frame.
    template <class T>
    T* found(engine::Ref<T>& kept);

    engine::Runtime& runtime_;
    engine::ScopedHandle hook_;
    bool startTapped_ = false;
    bool holding_ = false;
    int framesSinceTap_ = 0;
    int framesOnPanel_ = 0;
    engine::Vec2 lastTap_{};
    engine::SimulatedServices* ads_ = nullptr;
    std::unique_ptr<PerfectPilot> planner_;
    engine::Ref<CharacterController> fish_;
    engine::Ref<ObstacleGenerator> generator_;
    engine::Ref<UI::GameOverPanel> panel_;
};

}  // namespace reefrun
