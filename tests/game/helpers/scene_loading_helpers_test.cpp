/*
 * Steps a headless runtime frame by frame to check two families of scene helpers: those that
 * return a task and those that are routines. A task is polled through settle(), while a routine is
 * wrapped by Runner, whose finished flag stays readable after a scene switch because its object is
 * kept. SetUp creates the loading service and the runner before a test body calls a helper. The
 * outcome is then read back as the names of the loaded scenes, which begin as just "Test".
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/services/scene_loading.hpp"
#include "engine/services/task.hpp"
#include "game/helpers/async_helper.hpp"
#include "game/helpers/enumerator_helper.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

using HelperClasses::AsyncHelper;
using HelperClasses::EnumeratorHelper;

// Runs one routine from an object kept across scene changes, so a switch does not end it.
class Runner : public engine::Component {
public:
    // Leaves the finished flag as it was, so a caller that runs a second routine and waits on it
    // has to clear the flag first.
    void run(engine::Routine routine) { startRoutine(wrap(std::move(routine))); }
    bool finished = false;

private:
    engine::Routine wrap(engine::Routine routine) {
        // The flag is set only when the awaited routine comes to a normal end. One that ends in an
        // error leaves it false.
        co_await std::move(routine);
        finished = true;
    }
};

class SceneLoadingHelpersTest : public HeadlessTest {
protected:
    void SetUp() override {
        loading_ = std::make_unique<engine::SceneLoading>(
            runtime(), engine::SceneLoadingOptions{.assetRoot = std::string(REEF_TEST_DIR) + "/fixtures"});
        engine::SceneObject& keeper = object("Runner");
        runtime().keepAcrossScenes(keeper);
        runner_ = &keeper.addComponent<Runner>();
    }
    // Frees the loading service before the fixture's other members are destroyed.
    void TearDown() override { loading_.reset(); }

    // Keeps the order in which the runtime lists its scenes, and the tests compare that order too:
    // "Test" comes before a scene loaded beside it.
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : runtime_->loadedScenes()) names.push_back(s->name());
        return names;
    }
    // Gives the task at most 30 frames, so work that hangs fails the test instead of blocking it.
    // A task that is already done costs no frame, and one that completes in the 30th still counts.
    bool settle(const engine::Task& task) {
        for (int i = 0; i < 30 && !task.isDone(); ++i) frames(1);
        return task.isDone();
    }
    // Stops in the very frame the routine ends, which lets a test look at the scenes before
    // anything later happens.
    bool settle(const Runner& runner) {
        for (int i = 0; i < 30 && !runner.finished; ++i) frames(1);
        return runner.finished;
    }

    engine::TaskScheduler tasks_{runtime()};
    std::unique_ptr<engine::SceneLoading> loading_;
    // Points into the kept object, so it stays usable after "Test" has been replaced.
    Runner* runner_ = nullptr;
};

TEST_F(SceneLoadingHelpersTest, LoadingInPlaceWithoutACompletionFunctionCompletesWithFalse) {
    engine::Task task = AsyncHelper::LoadSceneAsync(runtime(), "menu", nullptr);
    EXPECT_FALSE(task.isDone()) << "the load goes on after the call";
    ASSERT_TRUE(settle(task));
    EXPECT_FALSE(task.isFaulted());
    EXPECT_FALSE(task.result());
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"menu"});
}

TEST_F(SceneLoadingHelpersTest, LoadingBesideCompletesWithTheAnswerOfTheCompletionFunctionAfterTheLoad) {
    bool levelWasThere = false;
    // The function captures a local by reference, so the task has to be settled before the test
    // returns. It looks the scene up at the moment it runs, which proves the load came first.
    engine::Task task = AsyncHelper::LoadAdditiveSceneAsync(runtime(), "level", [&] {
        levelWasThere = runtime().findScene("level") != nullptr;
        return true;
    });
    ASSERT_TRUE(settle(task));
    EXPECT_TRUE(task.result());
    EXPECT_TRUE(levelWasThere);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Test", "level"}));

    engine::Task unload = AsyncHelper::UnLoadSceneAsync(runtime(), "level", [] { return true; });
    ASSERT_TRUE(settle(unload));
    EXPECT_TRUE(unload.result());
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Test"});
}

TEST_F(SceneLoadingHelpersTest, WorkThatCannotStartOrASceneThatFailsIsAFailedTaskAndTheFunctionNeverRuns) {
    int calls = 0;
    const auto count = [&] {
        ++calls;
        return true;
    };
    // The three tasks are started together and share one counter, so a single check of 0 calls
    // covers them all.
    std::vector<engine::Task> failed;
    failed.push_back(AsyncHelper::UnLoadSceneAsync(runtime(), "level", count));  // not loaded
    failed.push_back(AsyncHelper::LoadSceneAsync(runtime(), "nowhere", count));
    failed.push_back(AsyncHelper::LoadAdditiveSceneAsync(runtime(), "broken", count));
    for (const engine::Task& task : failed) {
        ASSERT_TRUE(settle(task));
        EXPECT_TRUE(task.isFaulted());
        EXPECT_THROW(task.result(), std::runtime_error);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Test"});
}

TEST_F(SceneLoadingHelpersTest, AFailingCompletionFunctionFailsTheTask) {
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and would not fit a function returning bool.
    engine::Task task = AsyncHelper::LoadAdditiveSceneAsync(runtime(), "menu", []() -> bool { throw std::logic_error("no"); });
    ASSERT_TRUE(settle(task));
    EXPECT_TRUE(task.isFaulted());
    EXPECT_THROW(task.result(), std::logic_error);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Test", "menu"})) << "the scene itself loaded";
}

// The loader holds a held-back load at the float 0.9f: were it compared with the double 0.9, the
// action would never run.
TEST_F(SceneLoadingHelpersTest, LoadSceneRunsItsActionWhileTheOldSceneIsActiveAndSwitchesAfterIt) {
    ASSERT_TRUE(loading_->load("menu", engine::LoadSceneMode::Single));
    engine::Scene* menu = runtime().activeScene();
    bool ran = false;
    runner_->run(EnumeratorHelper::LoadScene(runtime(), "level", [&] {
        ran = true;
        EXPECT_EQ(runtime().activeScene(), menu);
        EXPECT_EQ(runtime().findScene("level"), nullptr) << "held back";
    }));
    ASSERT_TRUE(settle(*runner_));
    EXPECT_TRUE(ran);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"menu"}) << "the switch comes after the routine";
    // One more frame lets the held-back load go through, and "level" then replaces "menu".
    frames(1);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"level"});
}

TEST_F(SceneLoadingHelpersTest, UnLoadSceneFinishesOnceUnloadedWithOrWithoutAnAction) {
    // Both scenes are added beside "Test", which therefore remains loaded after the two unloads.
    ASSERT_TRUE(loading_->load("menu", engine::LoadSceneMode::Additive));
    ASSERT_TRUE(loading_->load("level", engine::LoadSceneMode::Additive));
    bool menuGoneWhenRun = false;
    runner_->run(EnumeratorHelper::UnLoadScene(runtime(), "menu", [&] { menuGoneWhenRun = !runtime().findScene("menu"); }));
    ASSERT_TRUE(settle(*runner_));
    EXPECT_TRUE(menuGoneWhenRun);
    // Still true from the first routine; without this, settle() would return at once and the
    // second unload would go unwaited.
    runner_->finished = false;
    runner_->run(EnumeratorHelper::UnLoadScene(runtime(), "level", nullptr));
    ASSERT_TRUE(settle(*runner_));
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Test"});
}

TEST_F(SceneLoadingHelpersTest, ARoutineWhoseWorkCannotStartEndsWithAnErrorAndNoAction) {
    bool ran = false;
    runner_->run(EnumeratorHelper::LoadScene(runtime(), "nowhere", [&] { ran = true; }));
    runner_->run(EnumeratorHelper::UnLoadScene(runtime(), "menu", [&] { ran = true; }));
    // A fixed number of frames is used because neither routine sets the finished flag, so settle()
    // would only run to its limit.
    frames(5);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(runner_->finished);
    EXPECT_TRUE(logged("\"nowhere\" could not start"));
    EXPECT_TRUE(logged("\"menu\" could not start"));
}

}  // namespace
}  // namespace reeftest
