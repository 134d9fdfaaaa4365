/*
 * Loads a small JSON scene, starts moves of the sliding option container and measures where it and
 * the icon stand after a counted number of frames. A test calls build() first, which loads the
 * scene and runs one frame; then menu() starts a move and frames() carries it on. x(), y() and
 * iconOffBy() read the live transforms, so an expectation placed before the next frames() sees
 * what the call itself did. At 1/60 s a frame the default move of 0.5 s takes about 30 frames, so
 * a wait of 45 leaves it finished.
 */
#include <cmath>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menus/setting_button_option_menu.hpp"

namespace reeftest {
namespace {

// The number of options sets the targets: 100 units each, so three options open at 300 and close
// at -300.
struct FanOut {
    int options = 3;
    float showTime = 0.5f, hideTime = 0.5f;
};

// The container starts closed at x = −300 (three options of 100), 40 units up.
std::string fanOutScene(const FanOut& f) {
    std::string children;
    for (int i = 0; i < f.options; ++i) {
        // The comma goes before each option but the first, so the JSON array has no trailing comma
        // and zero options give an empty array.
        children += std::string(i ? ", " : "") + R"({"name": "Option)" + std::to_string(i) + R"(", "rect": {"sizeDelta": [100, 100]}})";
    }
    return R"({"objects": [
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}], "children": [
      {"name": "Options", "rect": {"anchoredPosition": [-300, 40], "sizeDelta": [300, 100]}, "children": [)" + children + R"(]},
      {"name": "Icon", "rect": {"sizeDelta": [100, 100]}}]},
    {"name": "Settings", "components": [{"type": "SettingButtonOptionMenu", "fields": {
      "_settingsButtonIcon": "Canvas/Icon", "_options": "Canvas/Options", "_optionSize": 100,
      "_btnRotOnShow": 90, "_btnRotOnHide": 0, "_showTime": )" + std::to_string(f.showTime) + R"(, "_hideTime": )" +
           std::to_string(f.hideTime) + R"(}}]}]})";
}

class OptionMenuTest : public GameTest {
protected:
    explicit OptionMenuTest(double step = 1.0 / 60.0) : GameTest(step) {}
    void build(const FanOut& f = {}) {
        load(fanOutScene(f));
        frames(1);
    }
    UI::SettingButtonOptionMenu& menu() { return get<UI::SettingButtonOptionMenu>("Settings"); }
    engine::RectTransform& options() { return get<engine::RectTransform>("Canvas/Options"); }
    float x() { return options().anchoredPosition().x; }
    float y() { return options().anchoredPosition().y; }
    // How far the icon is from being turned by `degrees`.
    float iconOffBy(float degrees) {
        // Comparing whole rotations avoids reading an angle back out of a quaternion, where one
        // turn can be written in several ways.
        return engine::angleBetween(get<engine::RectTransform>("Canvas/Icon").rotation(), engine::Quat::euler(0, 0, degrees));
    }
};

TEST_F(OptionMenuTest, OpeningAndClosingReachTheirTargetsKeepingTheHeightWithTheIconTurning) {
    build();
    menu().ToggleSettingOptions();
    EXPECT_FLOAT_EQ(x(), -300) << "the first step starts at rest";
    frames(4);
    // The steps take 1/30, 2/30, 3/30 and 4/30 of what is left in turn, so about 0.70 of the 600
    // units remains and x is near -122.
    EXPECT_GT(x(), -300);
    EXPECT_LT(x(), 0) << "easing out: slow at first";
    EXPECT_GT(iconOffBy(0), 1) << "turning";
    EXPECT_GT(iconOffBy(90), 1);
    frames(41);
    EXPECT_NEAR(x(), 300, 0.01);
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_LT(iconOffBy(90), 0.01);

    menu().ToggleSettingOptions();
    frames(45);
    EXPECT_NEAR(x(), -300, 0.01);
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_LT(iconOffBy(0), 0.01);
}

// Each step covers the elapsed share of what is left: a move of two steps (0.05 s in frames of
// 1/30 s) covers nothing, then two thirds, and stops a third short.
class ShortMoveTest : public OptionMenuTest {
protected:
    ShortMoveTest() : OptionMenuTest(1.0 / 30.0) {}
};

TEST_F(ShortMoveTest, AMoveOfTwoStepsStopsAThirdShort) {
    build({.showTime = 0.05f});
    menu().ShowOptions();
    frames(5);
    // The way from -300 to 300 is 600 units; two thirds of it is 400, so the container rests at
    // 100 although five frames have passed.
    EXPECT_NEAR(x(), -300 + 600 * 2.0f / 3, 0.01);
}

TEST_F(OptionMenuTest, ANewMoveStopsTheOldAndStartsFromWhereTheContainerIs) {
    build();
    menu().ToggleSettingOptions();
    frames(10);
    const float reached = x();
    ASSERT_GT(reached, -300);
    ASSERT_LT(reached, 300);
    menu().ToggleSettingOptions();  // closes
    EXPECT_FLOAT_EQ(x(), reached) << "the closing move starts at rest from there";
    float last = x();
    for (int frame = 0; frame < 45; ++frame) {
        frames(1);
        // Equality is allowed because the last frames of the wait no longer move anything; an
        // opening move still running beside this one would push x up in some frame.
        EXPECT_LE(x(), last) << "the opening move no longer pulls, frame " << frame;
        last = x();
    }
    EXPECT_NEAR(x(), -300, 0.01);
}

TEST_F(OptionMenuTest, ShowAndHideCalledDirectlyLeaveTheToggleAsTheyShould) {
    build();
    menu().ShowOptions();  // the toggle still thinks the options are closed
    frames(45);
    menu().ToggleSettingOptions();
    frames(45);
    EXPECT_NEAR(x(), 300, 0.01) << "the toggle opened again instead of closing";

    menu().HideOptions();  // marks them closed
    frames(45);
    // The toggle above had marked the options open. Had the direct hide left that mark, this
    // toggle would close again and x would stay at -300.
    menu().ToggleSettingOptions();
    frames(45);
    EXPECT_NEAR(x(), 300, 0.01) << "the toggle after a hide opens";
}

TEST_F(OptionMenuTest, TheTravelFollowsTheNumberOfOptions) {
    build({.options = 4});
    menu().ShowOptions();
    frames(45);
    EXPECT_NEAR(x(), 400, 0.01);
    runtime().destroy(at("Canvas/Options/Option0"));
    frames(1);
    // The options are counted when the move starts: three are left, so the target is -300. A count
    // kept from the scene's start would give -400.
    menu().HideOptions();
    frames(45);
    EXPECT_NEAR(x(), -300, 0.01);
}

// A move of no time arrives at once, instead of dividing 0 by 0 into a lost position and icon.
TEST_F(OptionMenuTest, AMoveOfNoTimeArrivesAtOnce) {
    build({.showTime = 0, .hideTime = 0});
    menu().ShowOptions();
    EXPECT_FLOAT_EQ(x(), 300);
    EXPECT_LT(iconOffBy(90), 0.01);
    // The frames after each arrival show that no later step of the move disturbs the final
    // position.
    frames(3);
    menu().HideOptions();
    EXPECT_FLOAT_EQ(x(), -300);
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_LT(iconOffBy(0), 0.01);
    frames(3);
    EXPECT_TRUE(std::isfinite(x()) && std::isfinite(y()));
    const engine::Quat q = get<engine::RectTransform>("Canvas/Icon").rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
}

}  // namespace
}  // namespace reeftest
