/*
 * Checks when the end of an overlap with a trigger is reported, to whom, and how often. A zone
 * slides left over a hanging fish, and the overlap ends because the zone moves on or because a
 * collider or object is switched off or destroyed. Ends caused by a call are expected inside that
 * call, before another frame runs. Most cases then run about a second more, long enough for the
 * zone to be gone, to show that no exit is told twice.
 */
#include "physics_fixture.hpp"

namespace reeftest {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    // A pass zone one unit wide moving left past the fish at 4 units per second; it leaves the
    // fish after about half a second.
    engine::SceneObject& passZone(float startX = 1) {
        engine::SceneObject& zone = box("PassZone", {startX, 0}, {1, 4}, true, 9);
        zone.getComponent<PositionMover>()->velocity = {-4, 0};
        return zone;
    }
};

TEST_F(TriggerTest, LeavingATriggerIsReportedOnceWithItsLayer) {
    engine::SceneObject& f = fish();
    engine::SceneObject& zone = passZone();
    // The zone's right edge starts at 1.5 and has to pass -0.25, the fish's left side: 1.75 units
    // at speed 4 take about 26 frames. After 20 the edge is at about 0.17, still inside; after 40
    // it is well past.
    frames(20);
    EXPECT_TRUE(log(f).exits.empty()) << "still inside";
    frames(20);
    ASSERT_EQ(log(f).exits.size(), 1u);
    EXPECT_EQ(log(f).exits[0].object, "PassZone");
    EXPECT_EQ(log(f).exits[0].layer, 9);
    // The trigger's own object hears which collider left it.
    ASSERT_EQ(log(zone).exits.size(), 1u);
    EXPECT_EQ(log(zone).exits[0].object, "Fish");
    // A trigger pushes nothing and is no contact.
    EXPECT_TRUE(log(f).contacts.empty());
    EXPECT_NEAR(f.transform().position().x, 0.0f, 1e-6f);
}

TEST_F(TriggerTest, SwitchingTheTriggerOffInsideReportsTheExitAtOnceAndOnlyOnce) {
    engine::SceneObject& f = fish();
    // Starting at 0 the zone covers the fish from the first step, and after 5 frames its right
    // edge is at about 0.17, so the overlap is still on when the trigger goes off.
    engine::SceneObject& zone = passZone(0);
    frames(5);
    zone.getComponent<engine::BoxCollider2D>()->setEnabled(false);
    ASSERT_EQ(log(f).exits.size(), 1u) << "told inside the call that ended the overlap";
    EXPECT_EQ(log(f).exits[0].object, "PassZone");
    EXPECT_EQ(log(f).exits[0].layer, 9);
    ASSERT_EQ(log(zone).exits.size(), 1u);
    EXPECT_EQ(log(zone).exits[0].object, "Fish");
    frames(60);
    EXPECT_EQ(log(f).exits.size(), 1u);
}

TEST_F(TriggerTest, SwitchingOffAndOnInOneFrameReportsTheEndOfEachOverlap) {
    engine::SceneObject& f = fish();
    engine::SceneObject& zone = passZone(0.5f);
    frames(5);
    auto& trigger = *zone.getComponent<engine::BoxCollider2D>();
    trigger.setEnabled(false);
    trigger.setEnabled(true);
    // Lets the world find the overlap anew: the zone's centre is only at about 0.1 by now, and it
    // leaves the fish at -0.75, some 13 frames later.
    frames(1);
    EXPECT_EQ(log(f).exits.size(), 1u) << "the first overlap ended when the trigger went off";
    frames(60);
    EXPECT_EQ(log(f).exits.size(), 2u) << "the second when the zone moved on";
}

// Whichever side goes, the side that stays hears the exit; the side that went hears nothing.
TEST_F(TriggerTest, DestroyingOrDeactivatingEitherSideInsideReportsTheExitToTheOther) {
    struct Case {
        const char* what;
        bool zoneGoes;
        bool destroy;
    };
    for (const Case c : {Case{"zone destroyed", true, true}, Case{"zone deactivated", true, false},
                         Case{"fish destroyed", false, true}, Case{"fish deactivated", false, false}}) {
        engine::SceneObject& f = fish();
        engine::SceneObject& zone = passZone(0);
        frames(3);
        engine::SceneObject& going = c.zoneGoes ? zone : f;
        engine::SceneObject& staying = c.zoneGoes ? f : zone;
        // Both logs are fetched before the change, since the destroyed side is still read below.
        // That holds only until the next frame runs, so those checks come before it.
        ReportLog& stays = log(staying);
        ReportLog& goes = log(going);
        if (c.destroy) runtime().destroy(going);
        else going.setActive(false);
        ASSERT_EQ(stays.exits.size(), 1u) << c.what;
        EXPECT_EQ(stays.exits[0].object, going.name()) << c.what;
        EXPECT_TRUE(goes.exits.empty()) << c.what;
        frames(60);
        EXPECT_EQ(stays.exits.size(), 1u) << c.what;
        // What the case destroyed is freed by now: only the other one is left to destroy.
        if (!c.destroy || c.zoneGoes) runtime().destroy(f);
        if (!c.destroy || !c.zoneGoes) runtime().destroy(zone);
        frames(1);
    }
}

TEST_F(TriggerTest, SwitchingOnlyTheBodyOffEndsNoOverlap) {
    engine::SceneObject& f = fish();
    passZone(0.5f);
    frames(3);
    // The collider goes on with a body of its own while this one is off and moves back after.
    // Neither move may count as leaving the zone, which still covers the fish.
    body(f).setEnabled(false);
    frames(1);
    body(f).setEnabled(true);
    EXPECT_TRUE(log(f).exits.empty()) << "its shape only moved between bodies";
    frames(60);
    EXPECT_EQ(log(f).exits.size(), 1u) << "and leaves once, when the zone moves on";
}

TEST_F(TriggerTest, ListenerSwitchingTheTriggerOffInsideItsReportIsSafe) {
    struct SwitchOff : engine::Component, engine::ITriggerListener {
        // Switching the trigger off takes its shape away while its exit is being reported. That
        // must not end the same overlap a second time, so heard has to stay at 1.
        void OnTriggerExit2D(const engine::Collider2D& trigger) override {
            const_cast<engine::Collider2D&>(trigger).setEnabled(false);
            ++heard;
        }
        int heard = 0;
    };
    engine::SceneObject& f = fish();
    auto& listener = f.addComponent<SwitchOff>();
    engine::SceneObject& zone = passZone();
    frames(60);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(zone.getComponent<engine::BoxCollider2D>()->hasShape());
}

}  // namespace
}  // namespace reeftest
