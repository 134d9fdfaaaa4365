/*
 * Checks when a press becomes a thrust and for which characters. Riders write their names into one
 * list held by the fixture, the input manager is made after them, and event probes raise the run
 * start and the fatal contact without a flight or a crash; taps are then scripted for the next
 * frame and the list is compared. The last test instead flies a real fish from the JSON scene and
 * counts its sounds.
 */
#include <string>
#include <vector>

#include "../event_probes.hpp"
#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "flight_scene.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/i_character_controller.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

namespace reeftest {
namespace {

// A character that notes the thrusts it is given, by its object's name.
class Rider : public engine::Component, public ICharacterController {
public:
    // Points at the fixture's list and does not own it. It has to be set before the first thrust,
    // which writes through it unchecked.
    std::vector<std::string>* thrusts = nullptr;
    void AddUpwardForce() override { thrusts->push_back(gameObject().name()); }
    void ResetCharacter() override {}
    void ReviveCharacter() override {}
};

class InputManagerTest : public GameTest {
protected:
    // Riders made in code, then the input manager, which collects them as it is created.
    InputManager& ridersThenInput(const std::vector<std::string>& names) {
        for (const std::string& name : names) object(name).addComponent<Rider>().thrusts = &thrusts;
        return object("Input").addComponent<InputManager>();
    }
    // The script is given the frame still to come, so two frames are run: the one with the tap and
    // one after it.
    void tapNextFrame() {
        tapAt(frameCount() + 1);
        frames(2);
    }
public:
    // Public, so that a test's table can name them.
    void runBegins() { engine::EventProbe<CharacterController>::characterInPlace(runtime()); }
    void fatalContact() { engine::EventProbe<ObstacleInteraction>::collision(runtime()); }

protected:

    std::vector<std::string> thrusts;
};

TEST_F(InputManagerTest, FixesTheTargetFrameRateAtSixty) {
    runtime().time().setTargetFrameRate(30);
    ridersThenInput({});
    EXPECT_EQ(runtime().time().targetFrameRate(), 60);
}

TEST_F(InputManagerTest, OnePressDrivesEveryCharacterInTheOrderFound) {
    ridersThenInput({"A", "B"});
    runBegins();
    tapNextFrame();
    EXPECT_EQ(thrusts, (std::vector<std::string>{"A", "B"}));
}

TEST_F(InputManagerTest, PressesCountOnlyBetweenARunStartAndAFatalContact) {
    ridersThenInput({"Fish"});
    struct Step {
        void (InputManagerTest::*event)();
        // A running total over the steps, not the thrusts of this step alone: a tap that is
        // ignored leaves the previous number standing.
        std::size_t thrustsAfterATap;
    };
    const Step steps[] = {
        {nullptr, 0},       // at creation taps are ignored
        {&InputManagerTest::runBegins, 1},
        {nullptr, 2},
        {&InputManagerTest::fatalContact, 2},  // dead: ignored
        {nullptr, 2},
        {&InputManagerTest::runBegins, 3},     // revived
    };
    for (const Step& s : steps) {
        if (s.event) (this->*s.event)();
        tapNextFrame();
        EXPECT_EQ(thrusts.size(), s.thrustsAfterATap);
    }
}

TEST_F(InputManagerTest, PressAndHoldGivesOneThrust) {
    ridersThenInput({"Fish"});
    runBegins();
    platform.script().press(frameCount() + 1, {100, 100});
    frames(60);
    EXPECT_EQ(thrusts.size(), 1u);
}

TEST_F(InputManagerTest, ACharacterMadeAfterTheManagerIsNotDriven) {
    ridersThenInput({});
    // Given the list as well, so that a thrust reaching it would be recorded and fail the test.
    object("Late").addComponent<Rider>().thrusts = &thrusts;
    runBegins();
    tapNextFrame();
    EXPECT_TRUE(thrusts.empty());
    EXPECT_FALSE(logged("Exception"));
}

TEST_F(InputManagerTest, WhileDisabledItNeitherReadsPressesNorFollowsTheEvents) {
    InputManager& input = ridersThenInput({"Fish"});
    input.setEnabled(false);
    runBegins();
    input.setEnabled(true);
    tapNextFrame();
    EXPECT_TRUE(thrusts.empty()) << "the run start was missed";
    runBegins();
    input.setEnabled(false);
    tapNextFrame();
    fatalContact();
    EXPECT_TRUE(thrusts.empty());
    // The manager was taking presses when it was switched off and has not heard of the contact, so
    // this tap counts.
    input.setEnabled(true);
    tapNextFrame();
    EXPECT_EQ(thrusts.size(), 1u) << "the fatal contact was missed";
}

// With the real fish: taps during the glide do nothing, and the first tap after it is a thrust.
TEST_F(InputManagerTest, TheGlideIgnoresTapsAndTheRunTakesThem) {
    load(flightScene({fishObject("Fish", {2, 3, 0})}, true));
    frames(1);
    get<CharacterController>("Fish").MoveCharacter();
    int inPlace = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    // The limit of 600 frames turns a glide that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 600 && inPlace == 0; ++i) {
        if (i % 10 == 0) tapAt(frameCount() + 1);
        frames(1);
    }
    ASSERT_EQ(inPlace, 1);
    const auto thrustSounds = [&] {
        int n = 0;
        // The comparison adds 1 or 0; the looping music is no one-shot, so it does not disturb the
        // count.
        for (const auto& e : platform.audio().events()) n += e.kind == engine::AudioEventKind::OneShot;
        return n;
    };
    EXPECT_EQ(thrustSounds(), 0);
    frames(2);
    tapNextFrame();
    EXPECT_EQ(thrustSounds(), 1);
    EXPECT_GT(get<engine::Rigidbody2D>("Fish").velocity().y, 0);
}

}  // namespace
}  // namespace reeftest
