/*
 * Loads scenes from JSON text on a headless platform and checks that the objects, components and
 * assets built from them hold the values written there. The fixture builds the platform and the
 * physics world on one runtime and registers the platform's types, and load() then reads each
 * scene into that runtime. Tests either look up objects by name and read their components, or
 * expect a load to fail with a telling message. The last ones use a small component of their own
 * and the type registry directly, to check that reflection treats a collider subclass as its base.
 */
#include <filesystem>

#include "engine/audio/audio_source.hpp"
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/backend/platform_types.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/render/material_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

class PlatformSceneTest : public HeadlessTest {
protected:
    // The types are registered here, before a test can call load(), because scene data names its
    // components by their registered names.
    PlatformSceneTest() : platform(runtime()), world(runtime()) { engine::registerPlatformTypes(runtime().types()); }

    engine::SceneLoadResult load(const std::string& text) {
        engine::SceneLoadOptions options;
        // Asset paths in the scene text are relative to this folder, so the tests do not depend on
        // the directory they are run from.
        options.assetRoot = std::filesystem::path(REEF_SOURCE_DIR) / "assets";
        return engine::loadSceneText(runtime(), "platform.json", text, options);
    }

    engine::HeadlessPlatform platform;
    engine::PhysicsWorld world;
};

TEST_F(PlatformSceneTest, PlatformComponentsAndAssetsLoadFromSceneData) {
    // Components refer to assets by the name given in the "assets" list: the sprite "fish" below
    // is the SVG entry, a different thing from the object "Fish".
    const auto result = load(R"({
      "assets": [
        { "name": "fish", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 200, "pivot": [0.25, 0.5] },
        { "name": "sparkle", "kind": "sprite", "path": "sprites/sand_sparkle.png" },
        { "name": "thrust", "kind": "audio", "path": "sounds/thrust.wav" },
        { "name": "ring", "kind": "material", "procedure": "RadialRing",
          "properties": { "_Fill": 0.5, "_Reverse": 1, "_Color": [1, 0.5, 0, 1] } }
      ],
      "objects": [
        { "name": "Camera", "components": [ { "type": "Camera", "fields": { "orthographicSize": 4, "backgroundColor": "#102030" } } ] },
        { "name": "Fish", "components": [
            { "type": "SpriteRenderer", "fields": { "sprite": "fish", "color": [1, 1, 1, 0.5], "flipX": true, "sortingOrder": 3 } },
            { "type": "Rigidbody2D", "fields": { "bodyType": "Kinematic", "gravityScale": 0, "mass": 2, "freezeRotation": true } },
            { "type": "CircleCollider2D", "fields": { "radius": 0.3, "offset": [0.1, 0] } },
            { "type": "AudioSource", "fields": { "clip": "thrust", "volume": 0.5, "loop": true, "playOnAwake": false } } ] },
        { "name": "Ring", "components": [ { "type": "MaterialRenderer", "fields": { "material": "ring", "size": [2, 2] } } ] }
      ]
    })");
    // Stops here with the loader's own message, since everything below dereferences the scene.
    ASSERT_TRUE(result) << result.error;

    const engine::Scene& scene = *result.scene;
    const auto& camera = *scene.find("Camera")->getComponent<engine::Camera>();
    EXPECT_EQ(camera.orthographicSize(), 4.0f);
    // Blue is the last pair of "#102030": 0x30 is 48, and 48 / 255 is about 0.188. The tolerance
    // leaves room for float rounding in the conversion.
    EXPECT_NEAR(camera.backgroundColor().b, 0x30 / 255.0f, 1e-4f);

    engine::SceneObject& fish = *scene.find("Fish");
    const auto& sprite = *fish.getComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite.sprite(), nullptr);
    EXPECT_TRUE(sprite.sprite()->isVector());
    EXPECT_EQ(sprite.sprite()->pixelsPerUnit(), 200.0f);
    EXPECT_EQ(sprite.sprite()->pivot(), (engine::Vec2{0.25f, 0.5f}));
    EXPECT_TRUE(sprite.flipX());
    EXPECT_EQ(sprite.sortingOrder(), 3);
    EXPECT_EQ(sprite.color().a, 0.5f);

    const auto& body = *fish.getComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body.bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(body.mass(), 2.0f);
    // Checked before the comparison below, which two null bodies would also pass. The circle must
    // hang on the very body of the Rigidbody2D beside it, not on one of its own.
    ASSERT_NE(body.body(), nullptr);
    EXPECT_EQ(fish.getComponent<engine::CircleCollider2D>()->shapeBody(), body.body());
    EXPECT_EQ(fish.getComponent<engine::CircleCollider2D>()->radius(), 0.3f);

    const auto& audio = *fish.getComponent<engine::AudioSource>();
    ASSERT_NE(audio.clip(), nullptr);
    EXPECT_GT(audio.clip()->length(), 0.0f);
    EXPECT_TRUE(audio.loop());
    EXPECT_TRUE(platform.audio().events().empty()) << "playOnAwake was off";

    const auto& ring = *scene.find("Ring")->getComponent<engine::MaterialRenderer>();
    ASSERT_NE(ring.material(), nullptr);
    engine::MaterialCatalog& catalog = engine::MaterialCatalog::of(runtime());
    // Properties are read by id, and the ids come from the catalog of the runtime the scene was
    // loaded into. The three reads cover a float, an int and a vector; y is the second number of
    // _Color, its green.
    EXPECT_EQ(ring.material()->getFloat(catalog.propertyId("_Fill")), 0.5f);
    EXPECT_EQ(ring.material()->getInt(catalog.propertyId("_Reverse")), 1);
    EXPECT_EQ(ring.material()->getVector(catalog.propertyId("_Color")).y, 0.5f);
}

TEST_F(PlatformSceneTest, BadAssetEntriesStopTheLoadWithTheirReason) {
    struct Case {
        const char* asset;
        const char* message;
    };
    const Case cases[] = {
        {R"({ "name": "gone", "kind": "sprite", "path": "sprites/missing.svg" })", "missing.svg"},
        {R"({ "name": "gone", "kind": "audio", "path": "sounds/missing.wav" })", "missing.wav"},
        {R"({ "name": "odd", "kind": "material", "procedure": "Swirl" })", "no draw procedure is called 'Swirl'"},
        {R"({ "name": "odd", "kind": "material", "procedure": "RadialRing", "properties": { "_Fill": "full" } })",
         "properties._Fill"},
    };
    // Each asset is wrapped in a scene with nothing else in it, so the failure can only come from
    // that entry. Only part of the error is matched, which leaves its other wording free to
    // change.
    for (const Case& c : cases) {
        const auto result = load(std::string(R"({ "assets": [ )") + c.asset + " ] }");
        EXPECT_FALSE(result) << c.asset;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

// Takes any shape as its argument, and may only sit beside something with a shape.
class ShapeWatcher : public engine::Component {
public:
    // Typed as the base class, so a box or a circle can be stored; it stays null until Watch runs.
    engine::Collider2D* watched = nullptr;
    engine::BoundEvent onLook;
    void Watch(engine::Collider2D* shape) { watched = shape; }
    static void Reflect(engine::TypeBuilder<ShapeWatcher>& t) {
        // Both the parameter of Watch and the required component name Collider2D, a type the scene
        // below never names itself: it offers only the box and circle subclasses.
        t.field<&ShapeWatcher::onLook>("onLook").op<&ShapeWatcher::Watch>("Watch").requires_<engine::Collider2D>();
    }
};

TEST_F(PlatformSceneTest, AnOperationArgumentAndARequiredComponentTakeASubclass) {
    // Must come before the load, which has to find "ShapeWatcher" by name.
    runtime().types().component<ShapeWatcher>("ShapeWatcher");
    const auto result = load(R"({"objects": [
      {"name": "Box", "components": [{"type": "BoxCollider2D"}]},
      {"name": "Watcher", "components": [
        {"type": "CircleCollider2D"},
        {"type": "ShapeWatcher", "fields": {"onLook": [{"target": "Watcher", "type": "ShapeWatcher", "op": "Watch", "arg": "Box"}]}}]}
    ]})");
    ASSERT_TRUE(result) << result.error;
    auto& watcher = *result.scene->find("Watcher")->getComponent<ShapeWatcher>();
    // The argument "Box" is an object's name, and Watch receives that object's collider. Watcher
    // has a circle of its own, so the comparison below also shows that the shape came from the
    // named object.
    watcher.onLook.invoke(watcher);
    EXPECT_EQ(watcher.watched, result.scene->find("Box")->getComponent<engine::BoxCollider2D>());
}

TEST_F(PlatformSceneTest, ShapesListTheirCommonFieldsOnceThroughTheirBase) {
    for (const char* shape : {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"}) {
        SCOPED_TRACE(shape);
        const engine::TypeInfo& type = *runtime().types().find(shape);
        // Two shared fields and at least one of the shape's own; stopping here also keeps the
        // indexing below in range.
        ASSERT_GE(type.fields.size(), 3u);
        EXPECT_EQ(type.fields[0].name, "isTrigger");
        EXPECT_EQ(type.fields[1].name, "offset");
        // A component made straight from the registry, with no scene object. The next line writes
        // through the untyped address the field gives for it, and the typed getter must then see
        // that write, which fails if the address is worked out wrongly for a subclass.
        const std::unique_ptr<engine::Component> made = type.create();
        *static_cast<bool*>(type.field("isTrigger")->address(made.get())) = true;
        EXPECT_TRUE(static_cast<engine::Collider2D&>(*made).isTrigger()) << "the base's field, reached through the subclass";
    }
}

}  // namespace
}  // namespace reeftest
