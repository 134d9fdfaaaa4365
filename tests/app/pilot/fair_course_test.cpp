// Every course the generator can deal is flyable: the steepest pairs of gaps (the highest, then the
// lowest, then the highest again, and the reverse), at every speed of the ramp up to the top speed,
// from the shipped scene's own values. Tap times are searched through the flight model, then flown
// through the real engine, which must pass all three gaps without a contact and keep the margin the
// search promised.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/pilot/flight_planner.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/scene/game_scene.hpp"

namespace reeftest {
namespace {

class FairCourseTest : public GameSceneTest {
protected:
    struct Course {
        float speed;
        float heights[3];
    };
    struct Flown {
        float planned = 0;   // world units
        float measured = 0;  // world units, in the real engine
        int tapSlack = 0;    // frames every tap may come early or late
        int passed = 0;
        int deaths = 0;
    };

    // The fish still at the first gap's height, nose down, as if it had just passed a gap of that
    // height, and the three gaps one spacing apart ahead of it; then the widest plan, flown frame
    // by frame.
    Flown fly(const Course& course) {
        CharacterController& controller = *fish().getComponent<CharacterController>();
        ObstacleGenerator& g = generator();
        g.ResetAllObstacles();  // stops the ramp; the last obstacle in the list is the row's end
        const float x = CharacterController::kStartPosition.x;
        fish().transform().setPosition({x, course.heights[0], 0});
        fish().getComponent<engine::Rigidbody2D>()->setVelocity({0, 0});
        // A tilt-back still running ends on its next step, the tilt being its target already.
        fish().transform().setLocalRotation(engine::Quat::euler(0, 0, controller.thrust().downAngle));
        for (std::size_t i = 0; i < g.obstacles().size(); ++i) {
            Obstacle& o = *g.obstacles()[i];
            o.Speed = course.speed;
            const float h = i < 3 ? course.heights[i] : course.heights[2];
            o.PlaceAt({x + float(i + 1) * g.spacing(), h, 0});
        }
        std::optional<reefrun::FlightModel> model = reefrun::FlightModel::read(runtime());
        EXPECT_TRUE(model);
        if (!model) return {};
        // Until the fish is clear of the third gap.
        const float distance = 3 * g.spacing() + 1;
        reefrun::FlightPlanner planner(int(std::ceil(distance / course.speed / model->frameSeconds())));
        const reefrun::FlightPlan plan = planner.widest(*model, 1);
        EXPECT_TRUE(plan.found) << "speed " << course.speed;
        if (!plan.found) return {};

        Flown flown;
        flown.planned = plan.clearance;
        flown.tapSlack = tapSlack(planner, *model, plan.taps);
        flown.measured = 1e9f;
        Listening<> passed(ObstacleInteraction::OnTriggerExit(runtime()), [&] { ++flown.passed; });
        Listening<> died(ObstacleInteraction::OnCollision(runtime()), [&] { ++flown.deaths; });
        const std::uint64_t start = frameCount();
        for (int t : plan.taps) tapAt(start + std::uint64_t(t));
        // A physics step meets the boxes where the frame before left them, with the fish at the tilt
        // it had then: the tilt-back steps after the physics.
        std::vector<reefrun::Hazard> boxes = model->hazards();
        engine::Quat tilt = model->now().tilt;
        for (int j = 0; j < planner.horizon(); ++j) {
            frames(1);
            if (const auto now = reefrun::FlightModel::read(runtime())) {
                reefrun::FishState met = now->now();
                met.tilt = tilt;
                flown.measured = std::min(flown.measured, now->clearance(met, boxes));
                boxes = now->hazards();
                tilt = now->now().tilt;
            }
        }
        return flown;
    }

    // How many frames every tap of the plan may come early or late, each on its own, and the
    // flight still touch nothing. A tap that would meet its neighbour (a press and a release apart)
    // is not moved further.
    static int tapSlack(reefrun::FlightPlanner& planner, const reefrun::FlightModel& model, const std::vector<int>& taps) {
        int slack = 100;
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const int earliest = i == 0 ? 1 : taps[i - 1] + 2;
            const int latest = i + 1 == taps.size() ? planner.horizon() : taps[i + 1] - 2;
            for (int side : {-1, 1}) {
                int d = 0;
                std::vector<int> moved = taps;
                for (;;) {
                    moved[i] = taps[i] + side * (d + 1);
                    if (moved[i] < earliest || moved[i] > latest || planner.clearanceOf(model, moved) < 0) break;
                    ++d;
                }
                if (moved[i] >= earliest && moved[i] <= latest) slack = std::min(slack, d);
            }
        }
        return slack;
    }

    float pixelsPerUnitAt1920() {
        const auto* camera = game_->find("Main Camera")->getComponent<engine::Camera>();
        return 1920.0f / (2 * camera->orthographicSize());
    }
};

TEST_F(FairCourseTest, TheSteepestPairsOfGapsAreFlyableAtEverySpeedOfTheRamp) {
    startRun();
    const ObstacleGenerator& g = generator();
    const float high = g.heightRange().maxValue, low = g.heightRange().minValue;
    ASSERT_LT(g.startSpeed(), g.maxSpeed());
    std::vector<float> speeds;
    for (float v = g.startSpeed(); v < g.maxSpeed(); v += v * 0.05f) speeds.push_back(v);
    speeds.push_back(g.maxSpeed());

    float worst = 1e9f;
    int worstSlack = 100;
    for (const float speed : speeds) {
        for (const Course& course : {Course{speed, {high, low, high}}, Course{speed, {low, high, low}}}) {
            const Flown flown = fly(course);
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", first gap at " << course.heights[0]);
            EXPECT_EQ(flown.deaths, 0);
            EXPECT_EQ(flown.passed, 3);
            EXPECT_GT(flown.planned, 0);
            // The search also checks the physics step inside the frame; the engine is read between frames.
            EXPECT_GE(flown.measured, flown.planned - 1e-4f) << "the engine flies as the search foresaw";
            EXPECT_LT(flown.measured, flown.planned + 0.01f);
            EXPECT_GE(flown.tapSlack, 1);
            worst = std::min(worst, flown.measured);
            worstSlack = std::min(worstSlack, flown.tapSlack);
        }
    }
    std::printf("worst pair: %.3f units (%.0f px at 1080x1920) clear; every tap may come %d frames early or late\n",
                worst, worst * pixelsPerUnitAt1920(), worstSlack);
}

}  // namespace
}  // namespace reeftest
