/*
 * Loads and unloads the fixture scenes and checks which scenes are present, which one is active
 * and which component callbacks ran. Blocking load() and unload() finish inside the call, while
 * loadAsync and unloadAsync return an operation that moves on as frames() runs. LoadProbe
 * components in the scenes write to one shared list, so the order of teardown and wake-up can be
 * compared as text. A second fixture cuts the bytes read per frame to spread a load over several
 * frames, and a coroutine at the end waits for a load.
 */
#include "engine/services/scene_loading.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/services/task.hpp"
#include "support/headless.hpp"

namespace {

// The loader creates the probes, so they report to a static list that tests can reach without
// holding a component. It outlives each test, which is why SetUp clears it.
std::vector<std::string>& lifecycle() {
    static std::vector<std::string> seen;
    return seen;
}

class LoadProbe : public engine::Component {
public:
    // Reflecting the label lets a scene file set it. It must be filled in before Awake runs, or
    // the entry would read ".Awake" instead of "menu.Awake".
    static void Reflect(engine::TypeBuilder<LoadProbe>& t) { t.field<&LoadProbe::label>("label"); }
    std::string label;

protected:
    void Awake() override { lifecycle().push_back(label + ".Awake"); }
    void Start() override { lifecycle().push_back(label + ".Start"); }
    void OnDestroy() override { lifecycle().push_back(label + ".OnDestroy"); }
};

class SceneLoadingTest : public reeftest::HeadlessTest {
protected:
    // The probe type is registered before any scene that names it is loaded. The virtual options()
    // is called here and not in a constructor, so a derived fixture's override takes effect.
    void SetUp() override {
        runtime().types().component<LoadProbe>("LoadProbe");
        lifecycle().clear();
        loading_ = std::make_unique<engine::SceneLoading>(runtime(), options());
    }
    void TearDown() override { loading_.reset(); }
    virtual engine::SceneLoadingOptions options() {
        return {.assetRoot = std::string(REEF_TEST_DIR) + "/fixtures", .bytesPerFrame = 256 * 1024};
    }
    engine::SceneLoading& loading() { return *loading_; }
    // Keeps the runtime's order, so comparisons check order as well as membership. Templates
    // scenes stay out of this list: after a reload findScene finds one while the list holds just
    // "menu".
    std::vector<std::string> loadedNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : runtime_->loadedScenes()) names.push_back(s->name());
        return names;
    }
    std::unique_ptr<engine::SceneLoading> loading_;
};

TEST_F(SceneLoadingTest, SingleModeReplacesLoadedScenesButKeepsKeptObjects) {
    engine::SceneObject& keeper = object("Keeper");
    runtime().keepAcrossScenes(keeper);
    // A Ref turns false once its object is destroyed, so it can still be tested after a scene
    // change, when a plain reference might dangle.
    const engine::Ref<engine::SceneObject> kept(keeper);
    object("Doomed");

    auto menu = loading().load("menu", engine::LoadSceneMode::Single);
    ASSERT_TRUE(menu) << menu.error;
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"menu"});
    EXPECT_EQ(runtime().activeScene(), menu.scene);
    EXPECT_TRUE(kept) << "objects kept across scene changes survive";

    ASSERT_TRUE(loading().load("level", engine::LoadSceneMode::Single));
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"level"});
    EXPECT_EQ(runtime().findScene(engine::templatesSceneName("menu")), nullptr) << "templates go with their scene";
    EXPECT_TRUE(kept);
    // The menu probe is destroyed before the level probe wakes. No Start entry appears because
    // these blocking loads run no frame.
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"menu.Awake", "menu.OnDestroy", "level.Awake"}));
}

TEST_F(SceneLoadingTest, ReloadingTheSameSceneInSingleModeGivesAFreshCopy) {
    auto first = loading().load("menu", engine::LoadSceneMode::Single);
    ASSERT_TRUE(first);
    // Taken before the reload, which destroys the scene that first.scene points to.
    const engine::Ref<engine::SceneObject> oldMenu(first.scene->find("Menu"));
    auto second = loading().load("menu", engine::LoadSceneMode::Single);
    ASSERT_TRUE(second) << second.error;
    EXPECT_FALSE(oldMenu);
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"menu"});
    // Matching the second result shows that the name leads to the new templates and not to a
    // leftover of the first load.
    EXPECT_EQ(runtime().findScene(engine::templatesSceneName("menu")), second.templates);
    EXPECT_NE(second.templates->find("Card"), nullptr);
}

TEST_F(SceneLoadingTest, AdditiveModeAddsBesideAndUnloadRemoves) {
    auto menu = loading().load("menu", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(menu) << menu.error;
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Test", "menu"}));
    EXPECT_EQ(runtime().activeScene(), &scene()) << "an additive scene does not become the active one";

    EXPECT_TRUE(loading().unload("menu"));
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Test"});
    EXPECT_EQ(runtime().findScene(engine::templatesSceneName("menu")), nullptr);
    EXPECT_FALSE(loading().unload("menu"));
}

TEST_F(SceneLoadingTest, UnknownNamesGiveNoOperation) {
    EXPECT_EQ(loading().loadAsync("nowhere", engine::LoadSceneMode::Single), nullptr);
    // Seen from the scenes folder this path leads back to the menu scene, so the null comes from
    // refusing the name and not from a missing file.
    EXPECT_EQ(loading().loadAsync("../scenes/menu", engine::LoadSceneMode::Single), nullptr);
    EXPECT_EQ(loading().unloadAsync("menu"), nullptr) << "not loaded";
    auto missing = loading().load("nowhere", engine::LoadSceneMode::Single);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("nowhere.json: no such scene"), std::string::npos) << missing.error;
}

TEST_F(SceneLoadingTest, BadSceneEndsTheOperationWithItsMessageAndChangesNothing) {
    // The file exists, so an operation is returned; the fault in its contents shows only once a
    // frame runs.
    auto op = loading().loadAsync("broken", engine::LoadSceneMode::Single);
    ASSERT_NE(op, nullptr);
    frames(1);
    ASSERT_TRUE(op->isDone());
    const std::string expected = (std::filesystem::path(REEF_TEST_DIR) / "fixtures/scenes/broken.json").string() +
                                 ": /objects/0/components/0/fields/label: expected string, got int";
    EXPECT_EQ(op->error(), expected);
    EXPECT_TRUE(logged(expected));
    // Single mode would have replaced "Test". That it is still loaded and no probe woke shows the
    // file is checked before anything is torn down.
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"Test"});
    EXPECT_TRUE(lifecycle().empty());
}

TEST_F(SceneLoadingTest, UnloadInTheBackgroundIsDoneOnTheNextFrame) {
    ASSERT_TRUE(loading().load("menu", engine::LoadSceneMode::Additive));
    auto op = loading().unloadAsync("menu");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(runtime().findScene("menu"), nullptr);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1);
    EXPECT_EQ(runtime().findScene("menu"), nullptr);
}

class SlowSceneLoadingTest : public SceneLoadingTest {
protected:
    engine::SceneLoadingOptions options() override {
        // At 64 bytes a frame, a file of 200 bytes would take four slices.
        return {.assetRoot = std::string(REEF_TEST_DIR) + "/fixtures", .bytesPerFrame = 64};
    }
};

TEST_F(SlowSceneLoadingTest, ProgressClimbsToNineTenthsAndWaitsForActivation) {
    engine::Scene* old = &scene();
    auto op = loading().loadAsync("menu", engine::LoadSceneMode::Single);
    ASSERT_NE(op, nullptr);
    // Set before the first frame runs, so the load cannot activate before it is held back.
    op->setAllowSceneActivation(false);
    EXPECT_EQ(op->progress(), 0);
    std::vector<float> seen;
    // The limit of 40 frames turns a stalled load into a failed check instead of an endless loop.
    for (int i = 0; i < 40 && op->progress() < 0.9f; ++i) {
        frames(1);
        seen.push_back(op->progress());
    }
    ASSERT_GT(seen.size(), 2u) << "a file of several slices takes several frames";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);

    frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(runtime().activeScene(), old) << "held back: the old scene stays";
    EXPECT_EQ(runtime().findScene("menu"), nullptr);
    EXPECT_TRUE(lifecycle().empty());

    op->setAllowSceneActivation(true);
    // Reading is already finished, so this one frame activates the scene and runs both Awake and
    // Start.
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1);
    EXPECT_TRUE(op->error().empty());
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"menu"});
    EXPECT_EQ(lifecycle(), (std::vector<std::string>{"menu.Awake", "menu.Start"})) << "started in the frame it came in";
}

// The shape the scene helpers build on: a task that asks for a load and gives way until it is done.
engine::Task loadAndReport(engine::Runtime& runtime, engine::SceneLoading& loading, const char* name,
                           std::vector<std::string>& log) {
    // The coroutine keeps references and a bare name pointer across its waits, so what they point
    // to must outlive the task.
    auto op = loading.loadAsync(name, engine::LoadSceneMode::Additive);
    // Thrown inside the coroutine, so the exception is stored in the task and does not reach the
    // caller directly.
    if (!op) throw std::invalid_argument(std::string("no scene ") + name);
    while (!op->isDone()) co_await engine::YieldOnce{runtime};
    log.push_back("loaded " + std::string(name));
    co_return op->error().empty();
}

TEST_F(SceneLoadingTest, TaskWaitsForABackgroundLoad) {
    // The scheduler must exist before the task first yields, since a yield without one fails the
    // task.
    engine::TaskScheduler tasks(runtime());
    std::vector<std::string> log;
    engine::Task task = loadAndReport(runtime(), loading(), "level", log);
    EXPECT_FALSE(task.isDone()) << "the call returns when the task first gives way";
    frames(3);
    ASSERT_TRUE(task.isDone());
    EXPECT_TRUE(task.result());
    EXPECT_EQ(log, std::vector<std::string>{"loaded level"});

    engine::Task unknown = loadAndReport(runtime(), loading(), "nowhere", log);
    ASSERT_TRUE(unknown.isFaulted()) << "a failure before the first yield completes the task at once";
    EXPECT_THROW(unknown.result(), std::invalid_argument);
}

}  // namespace
