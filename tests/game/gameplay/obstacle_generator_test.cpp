/*
 * Checks how a row of obstacles is made, moved, sped up, recycled and put back. A scene is built
 * from a Tuning, a probe raises the run start, and exact numbers of frames are run before
 * positions and speeds are compared with values worked out by hand. The first run start makes the
 * row; later ones set the same row moving again. Two things run side by side: the obstacles' own
 * movements, and the generator's ramp, which gathers time towards the next speed step. Stopping,
 * resetting and disabling treat the two differently.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../event_probes.hpp"
#include "../game_test.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"

namespace reeftest {
namespace {

// Frames of 1/64 s add up exactly, so the speed steps fall on known frames.
constexpr float kStep = 1.0f / 64.0f;
// The JSON repeats the spawn point as the literals 4 and 0.5, while spacing and mark reach it
// through Tuning; a new spawn position must be entered in both places.
constexpr float kSpawnX = 4, kSpawnY = 0.5f, kSpacing = 3, kMark = -4;

struct Tuning {
    int count = 3;
    float spacing = kSpacing;
    float mark = kMark;
    float startSpeed = 2;
    // The share of the current speed added at each step: 2 + 2 × 0.5 = 3, then 3 + 3 × 0.5 = 4.5.
    float speedMul = 0.5f;
    float interval = 0.25f;  // 16 frames
    float maxSpeed = 6;
};

// The height range of -1 to 1.5 is fixed here, and the tests that draw or check heights repeat it.
// Coral is a template that the generator copies, so the row is empty until the first run start.
std::string generatorScene(const Tuning& t) {
    return R"({
  "layers": {"Obstacle": 8},
  "objects": [
    {"name": "Spawn", "transform": {"position": [4, 0.5]}},
    {"name": "Generator", "components": [{"type": "ObstacleGenerator", "fields": {
      "_spawnPoint": "Spawn", "_obstacleToGenerate": "Coral",
      "_randomnessAtY": {"minValue": -1, "maxValue": 1.5},
      "_targetToReach": )" + std::to_string(t.mark) + R"(,
      "_distanceBtwObstacles": )" + std::to_string(t.spacing) + R"(,
      "_numberOfObstaclesToSpawnAtStart": )" + std::to_string(t.count) + R"(,
      "_startSpeed": )" + std::to_string(t.startSpeed) + R"(,
      "_speedMul": )" + std::to_string(t.speedMul) + R"(,
      "_changeSpeedAfterSeconds": )" + std::to_string(t.interval) + R"(,
      "_maxSpeed": )" + std::to_string(t.maxSpeed) + R"(}}]}
  ],
  "templates": [
    {"name": "Coral", "layer": "Obstacle",
     "components": [{"type": "Obstacle", "fields": {"_boxTrigger": "Coral/Gap"}}],
     "children": [{"name": "Gap", "layer": "Obstacle",
                   "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [0.5, 2]}}]}]}
  ]})";
}

class ObstacleGeneratorTest : public GameTest {
protected:
    // Sets the length of a frame; the frame counts in the tests hold only for this step.
    ObstacleGeneratorTest() : GameTest(kStep) {}

    void build(const Tuning& t = {}) {
        load(generatorScene(t));
        frames(1);  // so that a first step, run inside the call that starts it, counts one frame
    }
    void runBegins() { engine::EventProbe<CharacterController>::characterInPlace(runtime()); }
    ObstacleGenerator& generator() { return get<ObstacleGenerator>("Generator"); }
    Obstacle& obstacle(std::size_t i) { return *generator().obstacles().at(i); }
    engine::Vec3 positionOf(std::size_t i) { return obstacle(i).transform().position(); }
    std::size_t count() { return generator().obstacles().size(); }
};

TEST_F(ObstacleGeneratorTest, TheFirstRunMakesARowAtRandomHeightsAndSetsItMoving) {
    build();
    runBegins();
    ASSERT_EQ(count(), 3u);
    // The same source, drawn in the same order: the first height is relative to the spawn point,
    // the others absolute. Every obstacle has already taken its first step.
    engine::Random heights(0x5eed);
    for (std::size_t i = 0; i < 3; ++i) {
        // One draw for each obstacle, in row order; an extra draw or another order in the
        // generator would shift the later heights.
        const float r = heights.range(-1, 1.5f);
        const engine::Vec3 p = positionOf(i);
        EXPECT_NEAR(p.x, kSpawnX + kSpacing * float(i) - 2 * kStep, 1e-5f) << i;
        EXPECT_FLOAT_EQ(p.y, i == 0 ? kSpawnY + r : r) << i;
        EXPECT_FLOAT_EQ(p.z, 0) << i;
        EXPECT_FLOAT_EQ(obstacle(i).Target, kMark);
        EXPECT_FLOAT_EQ(obstacle(i).Speed, 2);
        EXPECT_NEAR(obstacle(i).StartPosition.x, kSpawnX + kSpacing * float(i), 1e-5f);
        EXPECT_TRUE(obstacle(i).Waytrigger());
    }
    frames(1);
    EXPECT_NEAR(positionOf(0).x, kSpawnX - 2 * 2 * kStep, 1e-5f);
}

TEST_F(ObstacleGeneratorTest, EachCopyHasItsOwnPassZone) {
    build();
    runBegins();
    // The template's field names its own child, Coral/Gap; a copy that kept that reference would
    // switch the template's zone and leave its own on.
    obstacle(1).SetWaytrigger(false);
    EXPECT_FALSE(obstacle(1).gameObject().findChild("Gap")->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(obstacle(0).gameObject().findChild("Gap")->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(get<engine::BoxCollider2D>("Coral/Gap").enabled()) << "the template is untouched";
}

TEST_F(ObstacleGeneratorTest, LaterRunsMakeNothingAndRestartAtTheSpeedReached) {
    build();
    runBegins();
    // Steps at frames 15 and 31 take the speed from 2 to 3 to 4.5; the next would come at 47.
    frames(40);
    generator().StopAllObstacles();
    const float reached = generator().currentSpeed();
    EXPECT_FLOAT_EQ(reached, 4.5f);
    const float stoppedAt = positionOf(2).x;
    runBegins();
    ASSERT_EQ(count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(obstacle(i).Speed, reached);
    // The row sets off from where it stopped, with one step of 4.5 / 64 taken inside the run
    // start.
    EXPECT_NEAR(positionOf(2).x, stoppedAt - reached * kStep, 1e-5f);
}

TEST_F(ObstacleGeneratorTest, WithoutObstaclesOnlyTheSpeedIsSetAndRamped) {
    build({.count = 0});
    runBegins();
    EXPECT_EQ(count(), 0u);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    frames(15);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
}

// A step is taken on the frame at which the time gathered reaches the interval: with 1/64 s frames
// and 16-frame intervals after the first step inside the run start, frames 15, 31, 47, ...
TEST_F(ObstacleGeneratorTest, TheSpeedGrowsGeometricallyUpToTheMaximum) {
    struct Case {
        Tuning tuning;
        int frames;
        float expected;
    };
    const Case cases[] = {
        {{}, 14, 2},
        {{}, 15, 3},
        {{}, 30, 3},
        {{}, 31, 4.5f},
        {{}, 47, 6},  // 6.75 is past the maximum
        {{}, 400, 6},
        {{.startSpeed = 7}, 100, 7},  // at or past the maximum: the ramp ends at once
        {{.speedMul = 0}, 200, 2},
    };
    for (const Case& c : cases) {
        build(c.tuning);
        runBegins();
        frames(c.frames);
        EXPECT_FLOAT_EQ(generator().currentSpeed(), c.expected) << c.frames << " frames";
        // Each step of the ramp is handed on to the obstacles already moving, so their speed must
        // match the generator's.
        for (std::size_t i = 0; i < count(); ++i) EXPECT_FLOAT_EQ(obstacle(i).Speed, c.expected);
        runtime().unloadScene(at("Generator").scene());
        frames(1);
    }
}

// Over a long run at a rising speed the row keeps its spacing: each recycled obstacle lands one
// spacing right of the right end as it stands at that moment, at a fresh height in range.
TEST_F(ObstacleGeneratorTest, RecyclingKeepsOneEvenRowAtRandomHeights) {
    build({.count = 4});
    runBegins();
    int recycled = 0;
    std::vector<float> heights;
    std::vector<std::unique_ptr<Listening<Obstacle&>>> listeners;
    for (std::size_t i = 0; i < count(); ++i) {
        listeners.push_back(std::make_unique<Listening<Obstacle&>>(obstacle(i).OnResetMarkPassed(), [&](Obstacle& o) {
            ++recycled;
            heights.push_back(o.transform().position().y);
        }));
    }
    for (int second = 0; second < 40; ++second) {
        frames(64);
        std::vector<float> xs;
        // Recycling takes the leftmost obstacle to the right end, so the positions are sorted
        // rather than relied on to follow the index.
        for (std::size_t i = 0; i < count(); ++i) xs.push_back(positionOf(i).x);
        std::sort(xs.begin(), xs.end());
        // One step at the top speed of 6 covers 6 / 64 = 0.09375, the most an obstacle can overrun
        // the mark before it is recycled.
        EXPECT_GT(xs.front(), kMark - 6 * kStep);
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], kSpacing, 1e-3f) << "second " << second;
    }
    EXPECT_EQ(count(), 4u);
    // At speed 6 a spacing of 3 passes in half a second, so about two recyclings come each second;
    // 40 in 40 seconds is a loose lower bound.
    EXPECT_GT(recycled, 40);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 6);
    std::sort(heights.begin(), heights.end());
    EXPECT_GE(heights.front(), -1);
    EXPECT_LE(heights.back(), 1.5f);
    EXPECT_GT(heights.back() - heights.front(), 1.5f) << "heights spread over the range";
}

TEST_F(ObstacleGeneratorTest, ASingleObstacleIsPlacedOneSpacingRightOfItself) {
    build({.count = 1, .speedMul = 0});
    runBegins();
    float lastX = positionOf(0).x;
    int recycled = 0;
    Listening<Obstacle&> heard(obstacle(0).OnResetMarkPassed(), [&](Obstacle&) { ++recycled; });
    // The way from 4 to -4 at a constant 2 units per second takes 4 seconds, about 256 frames, and
    // then the report ends the loop.
    while (recycled == 0) {
        lastX = positionOf(0).x;
        frames(1);
    }
    // The reporting step found it at lastX; the new movement has already taken its first step.
    EXPECT_NEAR(positionOf(0).x, lastX + kSpacing - 2 * kStep, 1e-5f);
}

// Spacings and marks that leave a placed obstacle still at or past the mark: it reports again on
// the next frame, never from inside its own report, so no value makes the recycling recurse.
TEST_F(ObstacleGeneratorTest, RecyclingNeverRecursesWhateverTheSpacingAndTheMark) {
    for (const Tuning tuning : {Tuning{.spacing = 0}, Tuning{.spacing = -1}, Tuning{.spacing = 1e-38f},
                                Tuning{.mark = 1e6f}, Tuning{.count = 1, .spacing = 0, .mark = 1e6f}}) {
        build(tuning);
        // Sized from the tuning because no obstacle exists yet. Listeners can be added only after
        // the run start, so the first steps taken inside it go uncounted.
        std::vector<int> reports(std::size_t(tuning.count), 0);
        runBegins();
        std::vector<std::unique_ptr<Listening<Obstacle&>>> listeners;
        for (std::size_t i = 0; i < count(); ++i) {
            listeners.push_back(std::make_unique<Listening<Obstacle&>>(obstacle(i).OnResetMarkPassed(),
                                                                       [&reports, i](Obstacle&) { ++reports[i]; }));
        }
        frames(120);
        for (std::size_t i = 0; i < count(); ++i) {
            EXPECT_LE(reports[i], 120) << "obstacle " << i << ": at most one report a frame";
            EXPECT_TRUE(std::isfinite(positionOf(i).x)) << i;
        }
        if (tuning.mark == 1e6f) {
            EXPECT_GE(reports[0], 119) << "left of the mark, it reports every frame";
        }
        // The listeners go before the obstacles they are attached to are unloaded.
        listeners.clear();
        runtime().unloadScene(at("Generator").scene());
        frames(1);
    }
}

TEST_F(ObstacleGeneratorTest, ResetLinesUpAtTheSpawnHeightAndRestartsTheRamp) {
    build();
    runBegins();
    frames(40);
    // By frame 40 the speed is 4.5; the reset takes it back to 2 and, unlike a stop, leaves the
    // obstacles moving.
    generator().ResetAllObstacles();
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    for (std::size_t i = 0; i < 3; ++i) {
        // No random height is added and no step is taken inside the reset: the row stands at
        // exactly 4, 7 and 10, at height 0.5.
        EXPECT_EQ(positionOf(i), engine::Vec3(kSpawnX + kSpacing * float(i), kSpawnY, 0)) << i;
        EXPECT_FLOAT_EQ(obstacle(i).Speed, 2);
    }
    // Movements go on; the ramp waits for the next run and then counts from zero.
    frames(1);
    EXPECT_NEAR(positionOf(0).x, kSpawnX - 2 * kStep, 1e-5f);
    // More than six intervals of 16 frames, so a ramp still running would show.
    frames(100);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    runBegins();
    // The run start counts one frame itself, so 14 more make 15 of the 16 needed.
    frames(14);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    frames(1);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
}

TEST_F(ObstacleGeneratorTest, MovingToStartKeepsTheSpeedAndTheTimeGathered) {
    build();
    runBegins();
    frames(20);  // one step at frame 15, then five frames gathered
    generator().StopAllObstacles();
    generator().MoveAllObstaclesToStart();
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
    EXPECT_FLOAT_EQ(obstacle(0).Speed, 2) << "the first obstacle is given the start speed";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(positionOf(i), engine::Vec3(kSpawnX + kSpacing * float(i), kSpawnY, 0)) << i;
        if (i > 0) {
            EXPECT_FLOAT_EQ(obstacle(i).Speed, 3);
        }
    }
    frames(30);
    EXPECT_EQ(positionOf(0), engine::Vec3(kSpawnX, kSpawnY, 0)) << "still stopped";
    // Brings the first obstacle from 2 back to the speed of the others.
    runBegins();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(obstacle(i).Speed, 3);
    // Five frames were gathered before the stop and the run start adds one; nine more make 15, and
    // the tenth completes the 16.
    frames(9);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
    frames(1);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 4.5f);
}

TEST_F(ObstacleGeneratorTest, AStopFreezesTheRowAndTheRampGoesOnWithTheTimeGathered) {
    build();
    runBegins();
    frames(10);
    generator().StopAllObstacles();
    std::vector<engine::Vec3> stopped;
    for (std::size_t i = 0; i < 3; ++i) stopped.push_back(positionOf(i));
    frames(50);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(positionOf(i), stopped[i]);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    generator().MoveAllObstacles();
    // Gathered so far: one in the run start, ten before the stop and one inside MoveAllObstacles,
    // so 12. Three more make 15 and the fourth brings the step; the 50 stopped frames add nothing.
    frames(3);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    frames(1);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
}

TEST_F(ObstacleGeneratorTest, ADisabledGeneratorIgnoresRunStartsAndStopsItsRamp) {
    build();
    generator().setEnabled(false);
    runBegins();
    EXPECT_EQ(count(), 0u);
    generator().setEnabled(true);
    runBegins();
    ASSERT_EQ(count(), 3u);
    frames(5);
    generator().setEnabled(false);
    const float x = positionOf(0).x;
    // Left enabled, the ramp would have stepped at frame 15 of the run, well within these 60.
    frames(60);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 2);
    EXPECT_LT(positionOf(0).x, x) << "the obstacles' own movements go on";
}

}  // namespace
}  // namespace reeftest
