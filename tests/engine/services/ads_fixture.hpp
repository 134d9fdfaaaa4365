#pragma once
// The simulated ads package and rating popup on the headless engine, with a pointer that taps the
// way the platform backend would: written in the platform-events phase, before the overlay reads it.

#include <cmath>
#include <memory>
#include <optional>

#include "engine/services/simulated_services.hpp"
#include "support/headless.hpp"

namespace reeftest {

// Stands for the game below the cards: counts the presses it sees and the game time it gets.
class GameBelow : public engine::Component {
public:
    int presses = 0;
    float gameSeconds = 0;

protected:
    void Update() override {
        if (runtime().input().primaryDown()) ++presses;
        gameSeconds += runtime().time().deltaTime();
    }
};

class AdsTest : public HeadlessTest {
protected:
    AdsTest() {
        pointerHook_ = runtime().addHook(engine::Phase::PlatformEvents, engine::hook_order::kPlatformInput, "test pointer",
                                          [this] { writePointer(); });
    }
    ~AdsTest() override {
        services_.reset();
    }

    engine::SimulatedServices& start(engine::AdsOptions ads = {}, engine::RatingOptions rating = {}) {
        services_ = std::make_unique<engine::SimulatedServices>(runtime(), std::move(ads), std::move(rating));
        return *services_;
    }
    void stop() { services_.reset(); }
    static engine::AdsOptions scripted(engine::ScriptedAds script = {}) {
        engine::AdsOptions o;
        o.scripted = script;
        return o;
    }
    engine::SimulatedServices& services() { return *services_; }
    engine::SimulatedAdNetwork& ads() { return services_->ads(); }
    engine::SimulatedRatingPrompt& rating() { return services_->rating(); }
    GameBelow& game() {
        if (!game_) game_ = &object("Game").addComponent<GameBelow>();
        return *game_;
    }

    // Presses the primary pointer at `at` (window pixels) in the next frame, releases it in the one after.
    void tap(engine::Vec2 at) { pressAt_ = at; }
    void tapAndSettle(engine::Vec2 at) {
        tap(at);
        frames(2);
    }
    // Real seconds at the fixture's 60 frames a second.
    void seconds(double s) { frames(int(std::lround(s * 60))); }
    std::uint64_t frame() { return runtime().time().frameCount(); }

private:
    void writePointer() {
        engine::Input& input = runtime().input();
        if (pressAt_) {
            input.pressPrimary(*pressAt_);
            pressAt_.reset();
            releaseNext_ = true;
        } else if (releaseNext_) {
            input.releasePrimaryInPlace();
            releaseNext_ = false;
        }
    }

    std::unique_ptr<engine::SimulatedServices> services_;
    GameBelow* game_ = nullptr;
    std::optional<engine::Vec2> pressAt_;
    bool releaseNext_ = false;
    engine::ScopedHandle pointerHook_;
};

}  // namespace reeftest
