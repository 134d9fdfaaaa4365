/*
 * Moves one coral through a small loaded scene, frame by frame, and checks where it stands, when
 * it reports passing its reset mark and how many movements are running. The fixture loads the
 * scene and runs one frame; a test then sets Target and Speed before calling MoveObstacle, which
 * takes the first step inside the call. Positions are therefore predicted as one step more than
 * the frames run afterwards. Several tests also restart, stop or disable the obstacle, some from
 * inside its own event, and expect at most one movement to remain.
 */
#include <functional>

#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/gameplay/obstacle.hpp"

namespace reeftest {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// A coral at (3, 1.5) with its pass zone as a child, reset mark and speed set by each test.
constexpr const char* kCoral = R"({
  "layers": {"Obstacle": 8},
  "objects": [
    {"name": "Coral", "layer": "Obstacle", "transform": {"position": [3, 1.5]},
     "components": [{"type": "Obstacle", "fields": {"_boxTrigger": "Coral/Gap"}}],
     "children": [{"name": "Gap", "layer": "Obstacle",
                   "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.5, 2]}}]}]}
  ]})";

class ObstacleTest : public GameTest {
protected:
    void SetUp() override {
        load(kCoral);
        frames(1);  // from here on every frame, and every first step, moves by one 1/60 s frame
    }
    Obstacle& coral() { return get<Obstacle>("Coral"); }
    engine::Vec3 position() { return at("Coral").transform().position(); }
};

TEST_F(ObstacleTest, MovesLeftBySpeedTimesFrameTimeAndKeepsItsHeight) {
    for (const float speed : {0.5f, 2.5f, 7.0f}) {
        // Each round starts from the same place again; the odd z of 0.25 shows that a step leaves
        // depth alone too.
        at("Coral").transform().setPosition({3, 1.5f, 0.25f});
        coral().Target = -50;
        coral().Speed = speed;
        coral().MoveObstacle();
        // The first step runs inside the call.
        EXPECT_NEAR(position().x, 3 - speed * kStep, 1e-5f) << "speed " << speed;
        frames(30);
        // 31 steps are the one inside MoveObstacle plus 30 frames: at speed 7 that is 3 - 7 * 31 /
        // 60, about -0.62. The tolerance is wider than above because rounding adds up over the
        // steps.
        EXPECT_NEAR(position().x, 3 - speed * 31 * kStep, 1e-4f) << "speed " << speed;
        EXPECT_FLOAT_EQ(position().y, 1.5f);
        EXPECT_FLOAT_EQ(position().z, 0.25f);
        // The mark at -50 is far out of reach, so the movement would not end by itself before the
        // next round.
        coral().StopObstacle();
    }
}

TEST_F(ObstacleTest, StartedAtOrLeftOfTheMarkReportsAtOnceAndStandsStill) {
    // One start exactly on the mark and one past it: being level with the mark already counts as
    // passed.
    for (const float startX : {-2.0f, -2.5f}) {
        at("Coral").transform().setPosition({startX, 1.5f, 0});
        coral().Target = -2;
        coral().Speed = 3;
        int reports = 0;
        Listening<Obstacle&> heard(coral().OnResetMarkPassed(), [&](Obstacle&) { ++reports; });
        coral().MoveObstacle();
        EXPECT_EQ(reports, 1) << "start " << startX;
        frames(10);
        EXPECT_EQ(reports, 1) << "start " << startX;
        // The mark is tested before the first step is applied, so not even one step of 3 / 60 =
        // 0.05 shows.
        EXPECT_FLOAT_EQ(position().x, startX);
    }
}

TEST_F(ObstacleTest, ASpeedChangeAppliesFromTheNextStep) {
    coral().Target = -50;
    coral().Speed = 1;
    coral().MoveObstacle();
    frames(10);
    const float before = position().x;
    coral().Speed = 4;
    // Setting Speed moves nothing by itself; the running movement reads it at its next step, which
    // is then 4 / 60 instead of 1 / 60.
    EXPECT_FLOAT_EQ(position().x, before);
    frames(1);
    EXPECT_NEAR(position().x, before - 4 * kStep, 1e-5f);
}

TEST_F(ObstacleTest, StopThenMoveGoesOnFromWhereItStopped) {
    coral().Target = -50;
    coral().Speed = 2;
    coral().MoveObstacle();
    frames(10);
    coral().StopObstacle();
    const float stoppedAt = position().x;
    frames(20);
    EXPECT_FLOAT_EQ(position().x, stoppedAt);
    coral().MoveObstacle();
    frames(5);
    // Six steps, one inside the second MoveObstacle and five frames, make 0.2 units. The 20 frames
    // spent stopped are not caught up.
    EXPECT_NEAR(position().x, stoppedAt - 2 * 6 * kStep, 1e-5f);
}

// The generator's pattern: the handler of the obstacle's own event places it again, from inside the
// movement's last step.
TEST_F(ObstacleTest, PlacingFromItsOwnEventLeavesExactlyOneMovement) {
    // From x = 3 a step of 0.05 needs about 60 steps to reach 0. The rest of the 70 frames run
    // from x = 5, too few for a second report.
    coral().Target = 0;
    coral().Speed = 3;
    int reports = 0;
    Listening<Obstacle&> recycle(coral().OnResetMarkPassed(), [&](Obstacle& o) {
        ++reports;
        o.PlaceAt({5, -1, 0});
    });
    coral().MoveObstacle();
    frames(70);  // 3 units at 3 per second: reaches the mark on this stretch
    ASSERT_EQ(reports, 1);
    // The movement that raised the event has ended, and only the one started by PlaceAt is left.
    EXPECT_EQ(runtime().scheduler().runningCount(), 1u);
    EXPECT_FLOAT_EQ(position().y, -1);
    for (int i = 0; i < 5; ++i) {
        const float before = position().x;
        frames(1);
        // Two movements on the same transform would cover 0.1 a frame instead of 0.05.
        EXPECT_NEAR(before - position().x, 3 * kStep, 1e-5f) << "one movement, not two";
    }
}

// Placed again from the very first step (it started past the mark): the new movement must still be
// the one StopObstacle stops.
TEST_F(ObstacleTest, PlacedAgainFromItsFirstStepItCanStillBeStopped) {
    at("Coral").transform().setPosition({-1, 1.5f, 0});
    coral().Target = 0;
    coral().Speed = 3;
    // The handler runs while MoveObstacle is still in its first step. If that outer call then
    // recorded its own finished movement over the new one, StopObstacle would have nothing to
    // stop.
    Listening<Obstacle&> recycle(coral().OnResetMarkPassed(), [](Obstacle& o) { o.PlaceAt({5, -1, 0}); });
    coral().MoveObstacle();
    EXPECT_EQ(runtime().scheduler().runningCount(), 1u);
    coral().StopObstacle();
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
    const float stoppedAt = position().x;
    frames(5);
    EXPECT_FLOAT_EQ(position().x, stoppedAt);
}

TEST_F(ObstacleTest, MovingOrPlacingAMovingObstacleRestartsItsOneMovement) {
    const std::function<void(Obstacle&)> restarts[] = {
        [](Obstacle& o) { o.MoveObstacle(); },
        [](Obstacle& o) { o.PlaceAt({4, 0, 0}); },
    };
    for (const auto& restart : restarts) {
        coral().Target = -50;
        coral().Speed = 2;
        coral().MoveObstacle();
        frames(3);
        restart(coral());
        EXPECT_EQ(runtime().scheduler().runningCount(), 1u);
        // Read after the restart, because PlaceAt jumps to x = 4 and both restarts take a first
        // step inside the call.
        const float before = position().x;
        frames(1);
        EXPECT_NEAR(before - position().x, 2 * kStep, 1e-5f);
        coral().StopObstacle();
    }
}

TEST_F(ObstacleTest, AHandlerThatDoesNothingLeavesItAtTheMark) {
    coral().Target = 2;
    coral().Speed = 6;
    int reports = 0;
    Listening<Obstacle&> heard(coral().OnResetMarkPassed(), [&](Obstacle&) { ++reports; });
    coral().MoveObstacle();
    frames(30);
    EXPECT_EQ(reports, 1);
    const float stoodAt = position().x;
    EXPECT_LE(stoodAt, 2);
    // The last step is not clamped to the mark, so the coral may stop up to one step of 0.1 beyond
    // it, between 1.9 and 2.
    EXPECT_GT(stoodAt, 2 - 6 * kStep);
    frames(30);
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(position().x, stoodAt);
    // The movement has really finished rather than idling at the mark.
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

TEST_F(ObstacleTest, AtSpeedZeroItNeverMovesNorReports) {
    coral().Target = 0;
    coral().Speed = 0;
    int reports = 0;
    Listening<Obstacle&> heard(coral().OnResetMarkPassed(), [&](Obstacle&) { ++reports; });
    coral().MoveObstacle();
    frames(120);
    EXPECT_EQ(reports, 0);
    EXPECT_FLOAT_EQ(position().x, 3);
}

TEST_F(ObstacleTest, WaytriggerSwitchesThePassZone) {
    auto& gap = get<engine::BoxCollider2D>("Coral/Gap");
    for (const bool on : {false, true, false}) {
        coral().SetWaytrigger(on);
        EXPECT_EQ(coral().Waytrigger(), on);
        EXPECT_EQ(gap.enabled(), on);
        // The physics shape must come and go within the call itself, as no frame runs in between.
        EXPECT_EQ(gap.hasShape(), on);
    }
}

TEST_F(ObstacleTest, DisablingStopsItAndEnablingDoesNotRestart) {
    coral().Target = -50;
    coral().Speed = 2;
    coral().MoveObstacle();
    frames(5);
    coral().setEnabled(false);
    const float stoppedAt = position().x;
    frames(5);
    // Enabling alone resumes nothing; a new MoveObstacle call would be needed.
    coral().setEnabled(true);
    frames(5);
    EXPECT_FLOAT_EQ(position().x, stoppedAt);
}

}  // namespace
}  // namespace reeftest
