#include <climits>
#include <string>
#include <vector>

#include "../call_log.hpp"
#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/ads/ads_api_manager.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"
#include "run_scene.hpp"

namespace reeftest {
namespace {

class ObstacleInteractionTest : public GameTest {
protected:
    ObstacleInteractionTest() { CallLog::registerType(runtime().types()); }

    engine::Scene& start(const RunSceneOptions& options = {}) {
        engine::Scene& s = load(runScene(options));
        get<CallLog>("Log").notes = &notes;
        frames(1);
        return s;
    }
    ObstacleInteraction& interaction() { return get<ObstacleInteraction>("Fish"); }
    engine::Rigidbody2D& body() { return get<engine::Rigidbody2D>("Fish"); }
    std::string sprite() { return get<engine::SpriteRenderer>("Fish").sprite()->name(); }
    bool adBreakUnderway() {
        auto* ads = AdsHandler::AdsAPIManager::Instance(runtime());
        return ads && ads->showingInterstitial();
    }

    // Lets the fish fall from just above the block at `x` onto it: a new contact every time.
    void dropOn(float x) {
        body().setGravityScale(1);
        body().setVelocity({0, -2});
        at("Fish").transform().setPosition({x, -1.3f, 0});
        frames(30);
    }
    // Sends the fish level through the pass zone at `x` and out the other side.
    void swimThrough(float x) {
        body().setGravityScale(0);
        at("Fish").transform().setPosition({x - 1, 0, 0});
        body().setVelocity({6, 0});
        frames(30);
        body().setVelocity({0, 0});
    }

public:
    // Public, so that a test's table can name them.
    void dieOnTheRock() { dropOn(kRockX); }
    void revive() { interaction().ResetCollisionStates(); }

protected:
    std::vector<std::string> notes;
};

// The contact's steps, seen in one list: the event, the bound list, then the stored count (by
// then the sprite is the dead one), its reset, and only after that the ad break.
TEST_F(ObstacleInteractionTest, ACountedContactRunsItsStepsInTheFixedOrder) {
    runtime().settings().setInt("DeathCount", 2);
    start();
    Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { notes.push_back("OnCollision " + sprite()); });
    runtime().settings().setWriteObserver([&](std::string_view key, int value) {
        notes.push_back(std::string(key) + "=" + std::to_string(value) + " " + sprite() +
                        (adBreakUnderway() ? " ad break" : " no ad break"));
    });
    dropOn(kRockX);
    runtime().settings().setWriteObserver(nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"OnCollision fishAlive", "_onCollisionWithObstacle",
                                               "DeathCount=3 fishDead no ad break", "DeathCount=0 fishDead no ad break"}));
    EXPECT_TRUE(adBreakUnderway());
    EXPECT_EQ(interaction().DeathCount(), 0);
}

// The stored count runs up to the threshold, then back to 0 with an ad break; at or past it counts,
// so a count left above a lowered threshold still brings the break, and one below 0 (a file edited
// by hand) is read as 0; with no threshold the count
// only grows, and stops at the largest integer instead of wrapping.
TEST_F(ObstacleInteractionTest, DeathsCountUpToTheThresholdAndThenBringAnAdBreak) {
    struct Case {
        int threshold;
        int stored;
        std::vector<int> writes;
        int adBreaks;
    };
    const Case cases[] = {
        {3, 0, {1, 2, 3, 0}, 1},
        {3, 2, {3, 0, 1}, 1},
        {3, -5, {1, 2, 3, 0}, 1},  // below 0 reads as 0
        {5, 7, {8, 0, 1}, 1},
        {0, 0, {1, 2, 3}, 0},
        {-1, 4, {5, 6}, 0},
        {0, INT_MAX, {INT_MAX, INT_MAX}, 0},
    };
    for (const Case& c : cases) {
        runtime().settings().setInt("DeathCount", c.stored);
        engine::Scene& level = start({.showAdAfterDeaths = c.threshold});
        std::vector<int> writes;
        runtime().settings().setWriteObserver([&](std::string_view, int value) { writes.push_back(value); });
        int adBreaks = 0;
        for (int death = 0; writes.size() < c.writes.size() && death < 5; ++death) {
            interaction().ResetCollisionStates();
            dropOn(kRockX);
            adBreaks += adBreakUnderway();
            frames(200);  // the break runs its course
        }
        runtime().settings().setWriteObserver(nullptr);
        EXPECT_EQ(writes, c.writes) << "threshold " << c.threshold << ", stored " << c.stored;
        EXPECT_EQ(adBreaks, c.adBreaks) << "threshold " << c.threshold << ", stored " << c.stored;
        EXPECT_EQ(runtime().settings().getInt("DeathCount"), c.writes.back());
        runtime().unloadScene(level);
        frames(1);
    }
}

TEST_F(ObstacleInteractionTest, TheCountIsReadIntoRangeAndStoredAgainAtCreation) {
    struct Case {
        int stored;
        int read;
        std::size_t warnings;
    };
    for (const Case c : {Case{4, 4, 0}, Case{-5, 0, 1}}) {
        runtime().settings().setInt("DeathCount", c.stored);
        std::vector<int> writes;
        runtime().settings().setWriteObserver([&](std::string_view key, int value) {
            if (key == "DeathCount") writes.push_back(value);
        });
        const std::size_t linesBefore = runtime().log().lines().size();
        engine::Scene& level = start();
        runtime().settings().setWriteObserver(nullptr);
        EXPECT_EQ(interaction().DeathCount(), c.read) << c.stored;
        EXPECT_EQ(writes, std::vector<int>{c.read}) << c.stored;
        std::size_t warnings = 0;
        for (std::size_t i = linesBefore; i < runtime().log().lines().size(); ++i) {
            warnings += runtime().log().lines()[i].find("DeathCount is " + std::to_string(c.stored)) != std::string::npos;
        }
        EXPECT_EQ(warnings, c.warnings) << c.stored;
        runtime().unloadScene(level);
        frames(1);
    }
}

TEST_F(ObstacleInteractionTest, AContactOutsideTheObstacleLayersChangesNothing) {
    start();
    int collisions = 0;
    Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { ++collisions; });
    dropOn(kWeedX);
    EXPECT_LT(at("Fish").transform().position().y, -1.3f + 0.01f) << "the fish did land on the weed";
    EXPECT_EQ(collisions, 0);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(sprite(), "fishAlive");
    EXPECT_EQ(interaction().DeathCount(), 0);
}

TEST_F(ObstacleInteractionTest, SingleDetectionIgnoresFurtherContactsUntilReset_RepeatedCountsEach) {
    for (const bool once : {true, false}) {
        runtime().settings().setInt("DeathCount", 0);
        engine::Scene& level = start({.detectCollisionOnce = once, .showAdAfterDeaths = 0});
        int collisions = 0;
        Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { ++collisions; });
        dropOn(kRockX);
        dropOn(kRockX);
        EXPECT_EQ(collisions, once ? 1 : 2) << "once " << once;
        EXPECT_EQ(interaction().DeathCount(), once ? 1 : 2);
        interaction().ResetCollisionStates();
        dropOn(kRockX);
        EXPECT_EQ(collisions, once ? 2 : 3) << "once " << once;
        runtime().unloadScene(level);
        frames(1);
    }
}

// Only the obstacle layers' pass zones score, and only while the fish is alive.
TEST_F(ObstacleInteractionTest, LeavingAPassZoneAliveScores) {
    start();
    int passes = 0;
    Listening<> heard(ObstacleInteraction::OnTriggerExit(runtime()), [&] { ++passes; });
    struct Step {
        void (ObstacleInteractionTest::*before)();
        float zone;
        int passesAfter;
    };
    const Step steps[] = {
        {nullptr, kGapX, 1},
        {nullptr, kDecorGapX, 1},
        {&ObstacleInteractionTest::dieOnTheRock, kGapX, 1},
        {&ObstacleInteractionTest::revive, kGapX, 2},
    };
    for (const Step& s : steps) {
        if (s.before) (this->*s.before)();
        swimThrough(s.zone);
        EXPECT_EQ(passes, s.passesAfter) << "zone at " << s.zone;
    }
    EXPECT_EQ(get<ScoreManager>("Score").Score(), 2);
    EXPECT_EQ(notes, (std::vector<std::string>{"_onObstaclePassed", "_onCollisionWithObstacle", "_onObstaclePassed"}));
}

// The generator switches every pass zone off and on again whenever the obstacles set off (a run
// starting, a revive): a fish inside a zone then has not passed it, and scores only on leaving.
TEST_F(ObstacleInteractionTest, AZoneSwitchedOffAroundTheFishIsNoPassage) {
    start();
    int passes = 0;
    Listening<> heard(ObstacleInteraction::OnTriggerExit(runtime()), [&] { ++passes; });
    body().setGravityScale(0);
    at("Fish").transform().setPosition({kGapX, 0, 0});
    frames(5);
    auto& zone = get<engine::BoxCollider2D>("Gap");
    zone.setEnabled(false);
    zone.setEnabled(true);
    frames(5);
    EXPECT_EQ(passes, 0);
    swimThrough(kGapX + 1);
    EXPECT_EQ(passes, 1) << "leaving the zone still scores";
}

// With no ads manager the break simply does not happen; the count is reset all the same.
TEST_F(ObstacleInteractionTest, AnAdBreakDueWithoutAnAdsManagerIsSkipped) {
    start({.showAdAfterDeaths = 1, .withAdsManager = false});
    dropOn(kRockX);
    EXPECT_EQ(interaction().DeathCount(), 0);
    EXPECT_EQ(sprite(), "fishDead");
    EXPECT_FALSE(logged("Exception"));
}

}  // namespace
}  // namespace reeftest
