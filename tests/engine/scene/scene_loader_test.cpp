/*
 * Loads fixture scenes through the public loader and checks the resulting objects, from plain
 * field values to references, bound events and template copies. Each test registers the test types
 * in its runtime first, then loads a file and looks objects up by path. Calls made on Recorder
 * components land in one shared log, which tests clear before the step they measure, so the
 * expected lists are exact in content and order.
 */
#include "engine/scene/scene_loader.hpp"

#include "scene_test_types.hpp"
#include "support/headless.hpp"

namespace {

using namespace scenetest;
using engine::SceneObject;

class SceneLoaderTest : public reeftest::HeadlessTest {
protected:
    void SetUp() override {
        registerTypes(runtime().types());
        // The log is static and outlives each test's runtime, so entries from an earlier test
        // would otherwise show up in this one.
        calls().clear();
    }
    engine::SceneLoadResult load(const char* fixture) {
        engine::SceneLoadOptions options;
        // Asset paths in the fixtures resolve against this root. The directory needn't exist,
        // because the test sprite loader stores the path without opening it.
        options.assetRoot = "/reef/assets";
        return engine::loadSceneFile(runtime(), std::string(REEF_TEST_DIR) + "/fixtures/" + fixture, options);
    }
    SceneObject& in(const engine::SceneLoadResult& r, const char* path) {
        SceneObject* o = r.scene->find(path);
        // The main scene is searched first, so a path found in both scenes gives the main scene's
        // object.
        if (!o) o = r.templates->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

TEST_F(SceneLoaderTest, FieldValuesFromTheFile) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    const Tuning& t = *in(r, "Tuned").getComponent<Tuning>();
    EXPECT_TRUE(t._on);
    EXPECT_EQ(t._count, -4);
    EXPECT_FLOAT_EQ(t._speed, 2);
    EXPECT_EQ(t._title, "Reef");
    EXPECT_EQ(t._mood, Mood::Angry);
    EXPECT_EQ(t._offset, engine::Vec2(0.5f, -0.5f));
    EXPECT_EQ(t._target, engine::Vec3(1, 2, 3));
    // Rotation is held as a quaternion, so reading the angle back rounds and needs a tolerance.
    EXPECT_NEAR(t._turn.eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(t._tint, engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(t._mask.bits, (1u << 8) | (1u << 0) | (1u << 9));
    EXPECT_EQ(t._steps, (std::vector<int>{1, 2, 3}));
    // 5 comes from Tuning's own initialiser {5, 6}. A freshly made Range would have 0 here, so
    // this shows that the loader writes into the existing record.
    EXPECT_FLOAT_EQ(t._range.minValue, 5) << "a record keeps the defaults of fields the file leaves out";
    EXPECT_FLOAT_EQ(t._range.maxValue, 4);
    EXPECT_EQ(in(r, "Speaker").getComponent<Recorder>()->_word, "hi");
}

TEST_F(SceneLoaderTest, AbsentFieldsKeepTheirDefaults) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    SceneObject& object = in(r, "Defaults");
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(object.layer(), 3);
    const Tuning& t = *object.getComponent<Tuning>();
    // Comparing with a new Tuning keeps the test valid when a default in the class changes.
    const Tuning fresh;
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t._on, fresh._on);
    EXPECT_EQ(t._count, fresh._count);
    EXPECT_EQ(t._speed, fresh._speed);
    EXPECT_EQ(t._title, fresh._title);
    EXPECT_EQ(t._offset, fresh._offset);
    EXPECT_EQ(t._target, fresh._target);
    EXPECT_EQ(t._steps, fresh._steps);
    EXPECT_EQ(t._range.maxValue, fresh._range.maxValue);
    EXPECT_FALSE(t._other);
    EXPECT_EQ(t._skin, nullptr);
}

TEST_F(SceneLoaderTest, ObjectsTakeLayerTransformAndHierarchy) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    SceneObject& tuned = in(r, "Tuned");
    EXPECT_EQ(tuned.layer(), 9);
    EXPECT_EQ(tuned.transform().localPosition(), engine::Vec3(1, 2, 0));
    EXPECT_NEAR(tuned.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(tuned.transform().localScale(), engine::Vec3(2, 3, 1));
    EXPECT_NEAR(in(r, "Markers/B").transform().localEulerAngles().z, 45, 1e-3);
    // The lookup uses the bare name, and path() then shows where the object ended up.
    EXPECT_EQ(in(r, "Panel").path(), "Canvas/Panel") << "\"parent\" places an object under one written earlier";
    EXPECT_EQ(in(r, "Markers/A").parent(), &in(r, "Markers"));
}

TEST_F(SceneLoaderTest, RectBlockBecomesTheFirstComponent) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    SceneObject& canvas = in(r, "Canvas");
    ASSERT_FALSE(canvas.components().empty());
    // The list holds base components, so the cast proves both the type and the first position.
    // TestRect is registered under the name "RectTransform".
    auto* rect = dynamic_cast<TestRect*>(canvas.components().front().get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax, engine::Vec2(1, 1));
    // Still the class default, while anchorMax above differs from its default of 0.5.
    EXPECT_EQ(rect->anchorMin, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(in(r, "Canvas/Panel").getComponent<TestRect>()->sizeDelta, engine::Vec2(20, 10));
}

TEST_F(SceneLoaderTest, ReferencesReachObjectsComponentsInterfacesAndAssets) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    const Tuning& t = *in(r, "Tuned").getComponent<Tuning>();
    Recorder* speaker = in(r, "Speaker").getComponent<Recorder>();
    // Compares addresses, so an equal-looking object elsewhere would fail.
    EXPECT_EQ(t._other.get(), &in(r, "Markers/B"));
    EXPECT_EQ(t._recorder.get(), speaker);
    ASSERT_TRUE(t._speaker);
    EXPECT_EQ(t._speaker->speak(), "recorder Speaker");
    ASSERT_EQ(t._path.size(), 2u);
    EXPECT_EQ(t._path[0].marker.get(), &in(r, "Markers/A")) << "a reference inside a record inside a list";
    EXPECT_EQ(t._path[1].at, engine::Vec2(2, 2));
    EXPECT_FALSE(t._path[1].marker);
    ASSERT_NE(t._skin, nullptr);
    EXPECT_EQ(t._skin->label, "orange");
    EXPECT_EQ(t._skin->tint, engine::Color(1, 128 / 255.0f, 0, 1));
    ASSERT_EQ(t._skins.size(), 3u);
    EXPECT_EQ(t._skins[1], t._skin) << "data assets are shared by reference";
    EXPECT_EQ(t._skin->fallback, t._skins[0]) << "an asset's field may refer to another asset";
    // An empty entry keeps its slot in the list instead of being dropped, hence the size of 3.
    EXPECT_EQ(t._skins[2], nullptr);
    ASSERT_NE(t._sprite, nullptr);
    EXPECT_EQ(t._sprite->name(), "fishSprite");
    EXPECT_EQ(t._sprite->path, "/reef/assets/sprites/fish.svg");
    // 64 and the pivot's 0.25 differ from the sprite loader's fallbacks of 100 and 0.5, so they
    // must have come from the asset's description.
    EXPECT_EQ(t._sprite->pixelsPerUnit, 64);
    EXPECT_EQ(t._sprite->pivot, engine::Vec2(0.5f, 0.25f));
}

TEST_F(SceneLoaderTest, LoadedSceneComesToLifeOnlyForActiveObjects) {
    auto r = load("fields.json");
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(r.scene->isRunning());
    // The list is exact, so an Awake from a Recorder on an inactive object or in the templates
    // scene would fail here.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Speaker.Awake"}));
    EXPECT_EQ(r.scene->name(), "fields");
    EXPECT_EQ(r.templates->name(), engine::templatesSceneName("fields"));
}

TEST_F(SceneLoaderTest, BoundEventListCallsOperationsInOrderWithArguments) {
    auto r = load("events.json");
    ASSERT_TRUE(r) << r.error;
    // Loading has already logged Awake calls, which must not mix with the event's.
    calls().clear();
    Tuning& button = *in(r, "Button").getComponent<Tuning>();
    button.OnFire.invoke(button);
    // SetMood logs the enumerator's number, so 1 is Angry, and std::to_string prints 0.5 with six
    // decimals. The target is logged by name but object arguments by path, hence "Holder/Child".
    EXPECT_EQ(calls(), (std::vector<std::string>{"Second.Ping", "First.SetFlag true", "First.SetCount 7",
                                                 "First.SetMood 1", "First.SetSpeed 0.500000", "First.Say ahoy",
                                                 "First.PointAt Holder/Child", "First.Link Second",
                                                 "Second.Wear orange", "First.Ping"}));
}

// Follows one template from loading to a live copy. References to objects inside the template must
// move to the copy's own objects, and those leading outside must stay, both in fields and in the
// targets and arguments of bound events.
TEST_F(SceneLoaderTest, TemplateCopiesPointInsideReferencesAtTheCopy) {
    auto r = load("templates.json");
    ASSERT_TRUE(r) << r.error;
    SceneObject& bullet = in(r, "Bullet");
    EXPECT_EQ(&bullet.scene(), r.templates);
    Recorder* score = in(r, "Score").getComponent<Recorder>();
    auto* spawner = in(r, "Spawner").getComponent<Tuning>();
    ASSERT_EQ(spawner->_other.get(), &bullet) << "scene objects refer to templates like to any object";
    calls().clear();

    SceneObject& copy = runtime().instantiate(*spawner->_other, {3, 4, 0}, engine::Quat::identity());
    // The copy joins the active scene, although its source lives in the templates scene.
    EXPECT_EQ(&copy.scene(), runtime().activeScene());
    EXPECT_EQ(copy.layer(), 4);
    EXPECT_EQ(copy.transform().position(), engine::Vec3(3, 4, 0));
    SceneObject* tip = copy.findChild("Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Tip.Awake"})) << "the copy comes to life, the template never";
    const Tuning& t = *copy.getComponent<Tuning>();
    EXPECT_EQ(t._count, 11);
    EXPECT_EQ(t._other.get(), tip);
    EXPECT_EQ(t._speaker->speak(), "recorder Tip");
    EXPECT_EQ(t._recorder.get(), score) << "references outside the template stay";
    EXPECT_EQ(t._path[0].marker.get(), tip);
    EXPECT_EQ(t._path[1].marker.get(), &in(r, "Score"));
    calls().clear();
    t.OnFire.invoke(t);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Tip.Ping", "Score.PointAt Bullet"}));
    // The log can't tell the copy from the template, since both give "Tip" and "Bullet", so the
    // bound target and argument are also compared by address.
    EXPECT_EQ(t.OnFire.calls()[0].target.get(), tip->getComponent<Recorder>());
    EXPECT_EQ(std::get<engine::Ref<SceneObject>>(t.OnFire.calls()[1].argument).get(), &copy);
}

TEST_F(SceneLoaderTest, UnreadableFileIsAnError) {
    auto r = engine::loadSceneFile(runtime(), "/nonexistent/scenes/none.json");
    EXPECT_FALSE(r);
    // Nothing was parsed, so the message has the path and a reason but no line or JSON pointer.
    EXPECT_EQ(r.error, "/nonexistent/scenes/none.json: cannot read the scene file");
}

}  // namespace
