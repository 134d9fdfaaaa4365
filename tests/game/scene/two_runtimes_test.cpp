// Two runtimes in one process, each playing the shipped game scene: neither sees the other's
// objects, events, single instances, camera or input, and either may be destroyed first.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "headless_game.hpp"

namespace reeftest {
namespace {

// The parameter says which runtime is destroyed first: true for the one made first.
class TwoRuntimes : public ::testing::TestWithParam<bool> {};

TEST_P(TwoRuntimes, PlayTheSameSceneSideBySideAndGoInEitherOrder) {
    // One registry for both, as the program fills it once.
    auto types = std::make_shared<engine::TypeRegistry>();
    registerEverything(*types);
    auto first = std::make_unique<HeadlessGame>(types);
    auto second = std::make_unique<HeadlessGame>(types);
    // The test gives up its own reference, so the registry now lasts only as long as something
    // else holds it, and destroying one game must not take it from the other.
    types.reset();
    ASSERT_TRUE(first->scene && second->scene);

    // Both cameras come from the same scene data, so only the scene they belong to tells them
    // apart.
    EXPECT_EQ(&engine::Camera::main(first->runtime)->gameObject().scene(), first->scene);
    EXPECT_EQ(&engine::Camera::main(second->runtime)->gameObject().scene(), second->scene);
    AudioManager* firstAudio = AudioManager::Instance(first->runtime);
    AudioManager* secondAudio = AudioManager::Instance(second->runtime);
    ASSERT_TRUE(firstAudio && secondAudio);
    EXPECT_NE(firstAudio, secondAudio) << "each runtime has its own audio manager";

    int firstRuns = 0, secondRuns = 0;
    // Each counter listens to one runtime's event, so an event shared between the two would raise
    // both.
    engine::ScopedHandle countFirst =
        CharacterController::OnCharacterInPlace(first->runtime).connect(engine::Delegate<>::lambda([&] { ++firstRuns; }));
    engine::ScopedHandle countSecond =
        CharacterController::OnCharacterInPlace(second->runtime).connect(engine::Delegate<>::lambda([&] { ++secondRuns; }));

    // Only the first one is tapped; frames of the two interleave.
    first->platform.script().tap(first->runtime.time().frameCount() + 2, {270, 480});
    // Frames alternate so that state leaking from one runtime would show in the other while both
    // are in play.
    for (int i = 0; i < 400; ++i) {
        first->runtime.runFrame();
        second->runtime.runFrame();
    }
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0) << "a run that began in one runtime began nowhere else";
    // The tapped run has its row of three obstacles, while the other has made none because its run
    // never began.
    EXPECT_EQ(first->obstacles(), 3u);
    EXPECT_EQ(second->obstacles(), 0u);
    EXPECT_NEAR(second->fish().transform().position().y, 0.35f, 1e-6f) << "the untapped fish still waits on the title";

    // The connections are dropped while both runtimes still exist, since each belongs to an event
    // of one of them.
    countFirst.reset();
    countSecond.reset();
    const bool firstGoesFirst = GetParam();
    // References to the owning pointers, so the reset below really destroys the chosen game and
    // leaves the other untouched.
    std::unique_ptr<HeadlessGame>& gone = firstGoesFirst ? first : second;
    std::unique_ptr<HeadlessGame>& stays = firstGoesFirst ? second : first;
    gone.reset();
    // With true, this is the tap that starts the second game's first run; with false, the first
    // game gets a further tap after the 400 frames it has already played.
    stays->platform.script().tap(stays->runtime.time().frameCount() + 2, {270, 480});
    stays->runtime.runFrames(400);
    EXPECT_TRUE(AudioManager::Instance(stays->runtime));
    // A survivor that still reached for something of the destroyed runtime could log an exception
    // without failing any check above.
    for (const std::string& line : stays->runtime.log().lines()) EXPECT_EQ(line.find("Exception"), std::string::npos) << line;
    stays.reset();
}

// Names the cases after the runtime that goes first, the older being the one made first.
INSTANTIATE_TEST_SUITE_P(DestroyedFirst, TwoRuntimes, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? std::string("TheOlder") : std::string("TheYounger"); });

}  // namespace
}  // namespace reeftest
