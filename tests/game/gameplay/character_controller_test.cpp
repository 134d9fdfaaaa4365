/*
 * Flies a fish through its life: waiting, gliding to the start position, running with gravity,
 * thrusting with a tilt that eases back, and being reset or revived. MoveCharacter begins the
 * glide; arrival, or the time limit, raises the class-wide in-place event, then the controller's
 * own started event, and gravity comes on. Tests of the run therefore call startRun first. Time
 * moves in fixed steps through `frames`, so the expected shares, tilts and arrival frames can be
 * computed exactly.
 */
#include <cmath>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "flight_scene.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/skins/skin_customizer.hpp"

namespace reeftest {
namespace {

// A power of two, so adding up steps has no rounding error at these lengths: 480 steps make
// exactly 7.5 s and 32 make 0.5 s.
constexpr float kStep = 1.0f / 64.0f;

// A current that carries its object right every frame, faster than any glide can bring it back.
class Current : public engine::Component {
protected:
    // Adds 3 units to x on every frame, about 192 units a second, so the glide never gets within
    // its arrival tolerance.
    void Update() override { transform().setPosition(transform().position() + engine::Vec3{3, 0, 0}); }
};

// Steps the engine at 1/64 s. The helpers take a fish name and default to "Fish", so a scene with
// two fish can use them as well.
class CharacterControllerTest : public GameTest {
protected:
    CharacterControllerTest() : GameTest(kStep) {}

    void build(engine::Vec3 fishAt = {2, 3, 0}) { build({fishObject("Fish", fishAt)}); }
    void build(const std::vector<std::string>& objects) {
        load(flightScene(objects));
        // One frame passes so that the scene has settled before a test looks at it.
        frames(1);
    }
    CharacterController& controller(const char* fish = "Fish") { return get<CharacterController>(fish); }
    engine::Rigidbody2D& body(const char* fish = "Fish") { return get<engine::Rigidbody2D>(fish); }
    engine::Vec3 position(const char* fish = "Fish") { return at(fish).transform().position(); }
    // The tilt in degrees, in (-180, 180].
    float tilt(const char* fish = "Fish") {
        const float z = at(fish).transform().localEulerAngles().z;
        // Euler angles come back as 0 to 360, so a downward tilt of -10 is read as 350 and mapped
        // back here; comparisons such as "not below the down angle" need the sign.
        return z > 180 ? z - 360 : z;
    }
    const std::string& spriteName(const char* fish = "Fish") { return get<engine::SpriteRenderer>(fish).sprite()->name(); }
    int thrustSounds() {
        int n = 0;
        for (const auto& e : platform.audio().events()) {
            // The clip and the source are both checked, so neither the music nor another effect is
            // counted as a thrust.
            if (e.kind == engine::AudioEventKind::OneShot && e.clip == "thrust" && e.source == "Audio/Effects") ++n;
        }
        return n;
    }
    // Glides to the start position and returns once the run has begun.
    void startRun() {
        int inPlace = 0;
        Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
        controller().MoveCharacter();
        // 600 frames are 9.375 s, beyond the glide's limit of 7.5 s, so the loop ends even when
        // the event never comes and the check below reports it.
        for (int i = 0; i < 600 && inPlace == 0; ++i) frames(1);
        ASSERT_EQ(inPlace, 1);
    }
};

TEST_F(CharacterControllerTest, HangsWhereTheScenePutsItUntilARunBegins) {
    build();
    EXPECT_FLOAT_EQ(body().gravityScale(), 0);
    // Nearly two seconds, long enough for any pull of gravity to show in the position.
    frames(120);
    EXPECT_EQ(position(), engine::Vec3(2, 3, 0));
}

TEST_F(CharacterControllerTest, MoveCharacterShowsTheAliveSkinThenTellsTheSceneThenGlides) {
    build({2, 3, 0.5f});
    EXPECT_EQ(spriteName(), "fishDead");
    std::vector<std::string> order;
    // Reads the sprite at the moment of the call, which proves the skin had changed before the
    // scene was told.
    controller().OnGameStarting.addListener([&] { order.push_back("starting, showing " + spriteName()); });
    controller().MoveCharacter();
    ASSERT_EQ(order, std::vector<std::string>{"starting, showing fishAlive"});
    // The first step moves nothing but flattens z.
    EXPECT_EQ(position(), engine::Vec3(2, 3, 0));
    EXPECT_FLOAT_EQ(body().gravityScale(), 0);
}

// Each step covers the share t / 7.5 of what is left, so the glide starts slowly and speeds up.
TEST_F(CharacterControllerTest, TheGlideEasesInAndStartsTheRunOnArrival) {
    build();
    std::vector<std::string> order;
    Listening<> inPlace(CharacterController::OnCharacterInPlace(runtime()), [&] {
        order.push_back("in place, gravity " + std::to_string(int(body().gravityScale())));
    });
    controller().OnGameStarted.addListener([&] { order.push_back("started"); });
    controller().MoveCharacter();
    engine::Vec3 previous = position();
    int frame = 0;
    while (order.empty() && frame < 480) {
        frames(1);
        ++frame;
        // The frame of arrival is left out, because the event has then been raised and the list is
        // no longer empty.
        if (order.empty()) {
            // The distance just moved over the distance that was left before the frame. On frame n
            // it should be n / 64 / 7.5 = n / 480, so 0.1 on frame 48.
            const float share = engine::distance(previous, position()) /
                                engine::distance(previous, CharacterController::kStartPosition);
            EXPECT_NEAR(share, float(frame) * kStep / CharacterController::kGlideTimeLimit, 1e-4f) << "frame " << frame;
        }
        previous = position();
    }
    // The class-wide event comes first and still sees gravity 0; listeners that need a falling
    // fish cannot rely on it at that moment.
    ASSERT_EQ(order, (std::vector<std::string>{"in place, gravity 0", "started"}));
    EXPECT_LE(engine::distance(position(), CharacterController::kStartPosition), CharacterController::kArrivalTolerance);
    EXPECT_FLOAT_EQ(body().gravityScale(), 1);
    frames(30);
    EXPECT_LT(position().y, previous.y) << "falls once the run has begun";
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(CharacterControllerTest, AlreadyInPlaceTheRunBeginsInsideTheCallWithoutTouchingZ) {
    build({-1.02f, 0.03f, 0.02f});
    int inPlace = 0, started = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    controller().OnGameStarted.addListener([&] { ++started; });
    // No frame is run after this call, so both events must have been raised before it returned.
    controller().MoveCharacter();
    EXPECT_EQ(inPlace, 1);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(position().z, 0.02f);
    EXPECT_FLOAT_EQ(body().gravityScale(), 1);
}

TEST_F(CharacterControllerTest, AGlideThatCannotArriveStartsTheRunWhereTheFishIsAtTheTimeLimit) {
    build();
    at("Fish").addComponent<Current>();
    int inPlace = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    controller().MoveCharacter();
    // 7.5 s are 480 frames of 1/64 s; the step of frame 480 sees the limit reached.
    frames(479);
    EXPECT_EQ(inPlace, 0);
    frames(1);
    EXPECT_EQ(inPlace, 1);
    // The limit starts the run but does not move the fish; here it is far off because of the
    // current.
    EXPECT_GT(distance(position(), CharacterController::kStartPosition), 1) << "no snap to the start position";
    EXPECT_FLOAT_EQ(body().gravityScale(), 1);
}

TEST_F(CharacterControllerTest, MoveCharacterDuringAGlideStartsItAfreshFromWhereTheFishIs) {
    build();
    int inPlace = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    controller().MoveCharacter();
    frames(30);
    const engine::Vec3 midway = position();
    controller().MoveCharacter();
    EXPECT_EQ(position(), midway) << "a new glide's first step (t = 0) moves nothing";
    // Had the old glide kept running, the fish would move on this frame by its later share.
    frames(1);
    // The new glide's second step covers 1/480 of the way, about 0.002. The old glide's next step
    // would have covered 31/480, about 0.065.
    const float share = engine::distance(midway, position()) / engine::distance(midway, CharacterController::kStartPosition);
    EXPECT_NEAR(share, kStep / CharacterController::kGlideTimeLimit, 1e-4f);
    for (int i = 0; i < 600 && inPlace == 0; ++i) frames(1);
    // Extra frames give a leftover first glide the chance to raise the event a second time.
    frames(100);
    EXPECT_EQ(inPlace, 1);
}

TEST_F(CharacterControllerTest, EveryThrustZeroesTheVelocityBeforeItsImpulse) {
    build();
    startRun();
    // From no fall to a long one: if the old velocity were kept, the results would differ with the
    // length of the fall.
    for (const int fallFrames : {0, 1, 40}) {
        frames(fallFrames);
        controller().AddUpwardForce();
        EXPECT_FLOAT_EQ(body().velocity().x, 0) << "after falling " << fallFrames << " frames";
        EXPECT_FLOAT_EQ(body().velocity().y, kUpwardImpulse) << "after falling " << fallFrames << " frames";
    }
    controller().AddUpwardForce();
    EXPECT_FLOAT_EQ(body().velocity().y, kUpwardImpulse) << "a second thrust does not add to the first";
}

TEST_F(CharacterControllerTest, AThrustPlaysItsSoundAndTiltsUpAtOnce) {
    build();
    startRun();
    controller().AddUpwardForce();
    controller().AddUpwardForce();
    // Both calls come in the same frame, and each must record its own one-shot.
    EXPECT_EQ(thrustSounds(), 2) << "overlapping thrust sounds are allowed";
    EXPECT_NEAR(tilt(), kThrustAngle, 1e-3f);
}

TEST_F(CharacterControllerTest, TheTiltBackEasesToTheDownAngleWithinTheResetTime) {
    build();
    startRun();
    controller().AddUpwardForce();
    float previous = tilt();
    // The reset time in frames plus two to spare; 0.5 s at 1/64 s gives 32 + 2 = 34. On each frame
    // the tilt may only go down and may not pass the down angle.
    for (int i = 0; i < int(kResetTime / kStep) + 2; ++i) {
        frames(1);
        EXPECT_LE(tilt(), previous + 1e-4f) << "frame " << i;
        EXPECT_GE(tilt(), kDownThrustAngle - 1e-3f) << "frame " << i;
        previous = tilt();
    }
    EXPECT_NEAR(tilt(), kDownThrustAngle, 1e-3f);
}

// A scene may set no time for the tilt-back; the fish then turns down at once instead of taking
// a rotation made of 0 / 0 into its transform and its body.
TEST_F(CharacterControllerTest, AZeroResetTimeTiltsStraightBackDown) {
    std::string fish = fishObject("Fish", {2, 3, 0});
    const std::string tuned = R"("_resetTime": 0.5)";
    // The search text must match the fish's JSON exactly. If it is not found, std::string::replace
    // throws, so the test cannot go on with the old time unnoticed.
    fish.replace(fish.find(tuned), tuned.size(), R"("_resetTime": 0)");
    build({fish});
    startRun();
    controller().AddUpwardForce();
    const engine::Quat r = at("Fish").transform().localRotation();
    // A division of 0 by 0 gives NaN, which would spread from the rotation into everything
    // computed from it, so this is checked before the angle.
    ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w));
    EXPECT_NEAR(tilt(), kDownThrustAngle, 1e-3f);
    frames(2);
    EXPECT_NEAR(tilt(), kDownThrustAngle, 1e-3f);
    EXPECT_TRUE(std::isfinite(position().y));
}

TEST_F(CharacterControllerTest, AThrustDuringTheTiltBackRestartsIt) {
    build();
    startRun();
    // Returns nine tilts: the one right after the thrust and one for each of the next eight
    // frames, an eighth of a second in all.
    auto tiltsAfterAThrust = [&] {
        controller().AddUpwardForce();
        std::vector<float> tilts{tilt()};
        for (int i = 0; i < 8; ++i) {
            frames(1);
            tilts.push_back(tilt());
        }
        return tilts;
    };
    const std::vector<float> first = tiltsAfterAThrust();
    const std::vector<float> second = tiltsAfterAThrust();  // while the first tilt-back still runs
    // Makes sure the first tilt-back was still more than a degree from its end; otherwise the
    // second thrust would not have interrupted anything.
    ASSERT_GT(first.back(), kDownThrustAngle + 1);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(second[i], first[i], 1e-3f) << "frame " << i;
}

TEST_F(CharacterControllerTest, AnyControllerInPlaceTiltsEveryControllerBack) {
    // The second fish has a down angle of -10 of its own, so the check below shows that each
    // controller eases to its own angle.
    build({fishObject("Fish", {2, 3, 0}), fishObject("Other", {0, -2, 0}, -10)});
    startRun();
    frames(int(kResetTime / kStep) + 2);
    EXPECT_NEAR(tilt("Fish"), kDownThrustAngle, 1e-3f);
    EXPECT_NEAR(tilt("Other"), -10, 1e-3f);
    EXPECT_EQ(position("Other"), engine::Vec3(0, -2, 0)) << "only the one that glided moved";
}

TEST_F(CharacterControllerTest, ResetStopsEverythingAtTheOriginAndKeepsTheSkin) {
    build();
    int inPlace = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    controller().MoveCharacter();
    frames(50);
    controller().AddUpwardForce();  // a tilt-back running, a velocity
    // Sets the dead skin just before the reset, so the last check can tell that the reset left it
    // alone.
    get<SkinCustomizer>("Fish").ChangeSkin(CharacterState::Dead);
    controller().ResetCharacter();
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(tilt(), 0);
    EXPECT_EQ(body().velocity(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(body().gravityScale(), 0);
    // Longer than the glide's time limit, so a glide that had survived the reset would have raised
    // the event by now.
    frames(600);
    EXPECT_EQ(inPlace, 0) << "the glide was stopped";
    EXPECT_FLOAT_EQ(tilt(), 0) << "the tilt-back was stopped";
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(spriteName(), "fishDead");
}

TEST_F(CharacterControllerTest, ReviveJumpsToTheOriginUntiltedThenGlidesAndStartsAgain) {
    build();
    startRun();
    controller().AddUpwardForce();
    // Lets the run go on for 90 frames after the thrust, so the fish has a velocity and a tilt
    // that the revival must clear.
    frames(90);
    get<SkinCustomizer>("Fish").ChangeSkin(CharacterState::Dead);
    int inPlace = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
    controller().ReviveCharacter();
    // Checked before any frame runs: the jump, the level tilt, the alive skin and the gravity of 0
    // all happen inside the call, and only the glide takes time.
    EXPECT_EQ(position(), engine::Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(tilt(), 0);
    EXPECT_EQ(spriteName(), "fishAlive");
    EXPECT_FLOAT_EQ(body().gravityScale(), 0);
    for (int i = 0; i < 600 && inPlace == 0; ++i) frames(1);
    EXPECT_EQ(inPlace, 1);
    EXPECT_LE(engine::distance(position(), CharacterController::kStartPosition), CharacterController::kArrivalTolerance);
}

}  // namespace
}  // namespace reeftest
