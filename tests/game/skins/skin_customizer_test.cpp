/*
 * Checks how a fish's sprite follows its state and a skin choice held in a shared data asset. The
 * small scene has two fish whose skin components name the same choice, and a shop asset that
 * changes it. Changing the choice draws nothing by itself: a component looks it up when asked for
 * a sprite, and the renderer shows it only after the next change of state. The tests therefore
 * choose, then change the state, then read the name of the sprite shown. The last part breaks the
 * bound call in the scene's text and compares the load errors word for word.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/skins/change_fish_data.hpp"
#include "game/skins/fish_data.hpp"
#include "game/skins/skin_customizer.hpp"

namespace reeftest {
namespace {

// Hands the scene's data assets to the tests, as a skin menu would hold them.
class Wardrobe : public engine::Component {
public:
    // The strings are the keys under "fields" in the scene, so a renamed key has to change in both
    // places.
    static void Reflect(engine::TypeBuilder<Wardrobe>& t) {
        t.field<&Wardrobe::orange>("orange").field<&Wardrobe::blue>("blue").field<&Wardrobe::shop>("shop").field<&Wardrobe::OnPick>("OnPick");
    }
    std::shared_ptr<FishSkins::FishData> orange, blue;
    std::shared_ptr<FishSkins::ChangeFishData> shop;
    engine::BoundEvent OnPick;  // a skin button's list
};

// Both fish and the shop refer to "activeFish", which starts as orange; that sharing is what the
// tests rest on. "Wardrobe" has to stay the first object and hold a single component, because the
// expected load errors spell out its place by index. Blue leaves out "Unlocked" on purpose of
// showing the default.
constexpr const char* kSkins = R"({
  "assets": [
    {"name": "orangeAlive", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 160},
    {"name": "orangeDead", "kind": "sprite", "path": "sprites/fish_dead.svg", "pixelsPerUnit": 160},
    {"name": "blueAlive", "kind": "sprite", "path": "sprites/fish_blue_alive.svg", "pixelsPerUnit": 160},
    {"name": "blueDead", "kind": "sprite", "path": "sprites/fish_blue_dead.svg", "pixelsPerUnit": 160},
    {"name": "orange", "kind": "data", "type": "FishData", "fields": {"MainSprite": "orangeAlive", "DeathSprite": "orangeDead", "Unlocked": true}},
    {"name": "blue", "kind": "data", "type": "FishData", "fields": {"MainSprite": "blueAlive", "DeathSprite": "blueDead"}},
    {"name": "activeFish", "kind": "data", "type": "ActiveFishData", "fields": {"Value": "orange"}},
    {"name": "skinShop", "kind": "data", "type": "ChangeFishData", "fields": {"ActiveFishData": "activeFish"}}
  ],
  "objects": [
    {"name": "Wardrobe", "components": [{"type": "Wardrobe", "fields": {"orange": "orange", "blue": "blue", "shop": "skinShop",
      "OnPick": [{"asset": "skinShop", "op": "ChangeFishDataTo", "arg": "blue"}]}}]},
    {"name": "Fish", "transform": {"position": [-1, 0.5], "rotation": 12, "scale": [1.5, 1.5]},
     "components": [{"type": "SpriteRenderer", "fields": {"color": "#ffcc88"}},
                    {"type": "SkinCustomizer", "fields": {"_activeFishData": "activeFish", "_renderer": "Fish"}}]},
    {"name": "Twin", "components": [{"type": "SpriteRenderer"},
                    {"type": "SkinCustomizer", "fields": {"_activeFishData": "activeFish", "_renderer": "Twin"}}]}
  ]})";

class SkinCustomizerTest : public GameTest {
protected:
    void SetUp() override {
        // Comes before the load, which finds component types by their registered name.
        runtime().types().component<Wardrobe>("Wardrobe");
        load(kSkins);
    }
    SkinCustomizer& skin(const char* fish = "Fish") { return get<SkinCustomizer>(fish); }
    Wardrobe& wardrobe() { return get<Wardrobe>("Wardrobe"); }
    std::string shown(const char* fish = "Fish") {
        const auto& sprite = get<engine::SpriteRenderer>(fish).sprite();
        // A renderer without a sprite reads as "nothing", so a comparison fails with a readable
        // name rather than a null access.
        return sprite ? sprite->name() : "nothing";
    }
};

TEST_F(SkinCustomizerTest, EachStateShowsItsSpriteOfTheActiveSkin) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(SkinCustomizer&);
        const char* expected;
    };
    // Dead and alive alternate, so a call that did nothing would leave the previous sprite and
    // fail. The enumeration and the two named methods have to agree.
    const Case cases[] = {
        {[](SkinCustomizer& s) { s.ChangeSkin(CharacterState::Dead); }, "orangeDead"},
        {[](SkinCustomizer& s) { s.ChangeSkin(CharacterState::Alive); }, "orangeAlive"},
        {[](SkinCustomizer& s) { s.ChangeToDeadSkin(); }, "orangeDead"},
        {[](SkinCustomizer& s) { s.ChangeToAliveSkin(); }, "orangeAlive"},
    };
    for (const Case& c : cases) {
        c.change(skin());
        EXPECT_EQ(shown(), c.expected);
    }
}

// Only the sprite changes: colour, scale and pose stay as the scene set them.
TEST_F(SkinCustomizerTest, SwitchingTheSkinLeavesTheRestOfTheLookAlone) {
    skin().ChangeToDeadSkin();
    // The scene's #ffcc88 by channel: ff is 255 / 255 = 1, cc is 204 / 255 = 0.8 and 88 is 136 /
    // 255.
    EXPECT_EQ(get<engine::SpriteRenderer>("Fish").color(), engine::Color(1, 0.8f, 136.0f / 255));
    const engine::Transform& t = at("Fish").transform();
    // The scene gives two numbers for scale and position; the third is filled in as 1 for the
    // scale and 0 for the position.
    EXPECT_EQ(t.localScale(), engine::Vec3(1.5f, 1.5f, 1));
    EXPECT_EQ(t.localPosition(), engine::Vec3(-1, 0.5f, 0));
    EXPECT_NEAR(t.localEulerAngles().z, 12, 1e-4f);
}

TEST_F(SkinCustomizerTest, AStateOutsideTheEnumerationIsRejectedAndNothingChanges) {
    // Puts a known sprite up first, so the last check can tell that the rejected call changed
    // nothing.
    skin().ChangeToAliveSkin();
    try {
        // The cast gets a number past the compiler that names no state. The error has to carry
        // both the parameter's name and the number.
        skin().ChangeSkin(static_cast<CharacterState>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("characterState"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos) << e.what();
    }
    EXPECT_EQ(shown(), "orangeAlive");
}

TEST_F(SkinCustomizerTest, AChoiceMadeWhileDeadShowsAtTheNextAliveSkin) {
    skin().ChangeSkin(CharacterState::Dead);
    // Changes only the shared asset. The fish keeps its orange dead sprite until ChangeSkin runs,
    // while the getters below already answer with blue.
    wardrobe().shop->ChangeFishDataTo(wardrobe().blue);
    EXPECT_EQ(shown(), "orangeDead") << "nothing is redrawn by the choice";
    EXPECT_EQ(skin().GetAliveSkin()->name(), "blueAlive") << "the getters see it at once";
    EXPECT_EQ(skin().GetDeathSkin()->name(), "blueDead");
    skin().ChangeSkin(CharacterState::Alive);
    EXPECT_EQ(shown(), "blueAlive");
}

TEST_F(SkinCustomizerTest, EverySkinComponentOfTheSharedChoiceFollowsIt) {
    // One call is enough for both fish, as their components refer to the same asset. Going back to
    // orange afterwards shows that the link holds for more than the first change.
    wardrobe().shop->ChangeFishDataTo(wardrobe().blue);
    for (const char* fish : {"Fish", "Twin"}) {
        skin(fish).ChangeToDeadSkin();
        EXPECT_EQ(shown(fish), "blueDead") << fish;
    }
    wardrobe().shop->ChangeFishDataTo(wardrobe().orange);
    for (const char* fish : {"Fish", "Twin"}) {
        skin(fish).ChangeToAliveSkin();
        EXPECT_EQ(shown(fish), "orangeAlive") << fish;
    }
}

TEST_F(SkinCustomizerTest, TheSkinChangeIsBindableWithTheSkinAsItsArgument) {
    // Runs the list written in the scene, whose single call passes "blue" to the shop, so the
    // outcome must equal a direct ChangeFishDataTo.
    wardrobe().OnPick.invoke(wardrobe());
    for (const char* fish : {"Fish", "Twin"}) {
        skin(fish).ChangeToAliveSkin();
        EXPECT_EQ(shown(fish), "blueAlive") << fish;
    }
    // An empty log shows that the call went through without a complaint.
    EXPECT_TRUE(runtime().log().lines().empty());
}

// A call on an asset resolves at load like every other reference, with the same kind of message.
TEST_F(SkinCustomizerTest, ABadCallOnAnAssetStopsTheLoadNamingItsPlace) {
    // Each pair is a faulty call and the full message it must give. The path in the message ends
    // at the key at fault: "OnPick/0/arg" is the argument of the first call, also when that
    // argument is absent.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"asset": "nobody", "op": "ChangeFishDataTo", "arg": "blue"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/asset: dangling reference: no asset 'nobody' in this file"},
        {R"({"asset": "skinShop", "op": "Wear", "arg": "blue"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/op: unknown operation 'Wear' of ChangeFishData"},
        {R"({"asset": "blue", "op": "ChangeFishDataTo", "arg": "blue"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/op: unknown operation 'ChangeFishDataTo' of FishData"},
        {R"({"asset": "skinShop", "op": "ChangeFishDataTo", "arg": "activeFish"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/arg: asset 'activeFish' is not a FishData"},
        {R"({"asset": "skinShop", "op": "ChangeFishDataTo"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/arg: operation ChangeFishDataTo needs an argument"},
        {R"({"asset": "skinShop", "target": "Fish", "op": "ChangeFishDataTo", "arg": "blue"})",
         "test.json: /objects/0/components/0/fields/OnPick/0/target: unknown key 'target'"},
    };
    for (const auto& [call, message] : cases) {
        // A fresh copy for each case, so one fault never carries over into the next.
        std::string scene = kSkins;
        // Has to match the call in kSkins character for character; otherwise find returns npos and
        // replace throws.
        const std::string good = R"({"asset": "skinShop", "op": "ChangeFishDataTo", "arg": "blue"})";
        scene.replace(scene.find(good), good.size(), call);
        engine::SceneLoadOptions options;
        // The sprite paths in the scene are relative to this folder.
        options.assetRoot = REEF_SOURCE_DIR "/assets";
        options.sceneName = "Bad";
        // Loads into the runtime that SetUp prepared, where Wardrobe is already registered, so the
        // faulty call is the only error to report. The name "test.json" is what the messages begin
        // with.
        EXPECT_EQ(engine::loadSceneText(runtime(), "test.json", scene, options).error, message) << call;
    }
}

TEST_F(SkinCustomizerTest, SkinsCarryTheirSceneValues) {
    EXPECT_TRUE(wardrobe().orange->Unlocked);
    // Blue has no "Unlocked" in the scene, so this reads the default, while orange above reads a
    // value that was set.
    EXPECT_FALSE(wardrobe().blue->Unlocked);
}

}  // namespace
}  // namespace reeftest
