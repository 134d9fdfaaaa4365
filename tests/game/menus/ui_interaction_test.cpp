/*
 * Plays scripted pointer events and direct calls against the interactive background and label, and
 * counts which listeners hear them. build() loads the menus scene and runs one frame; after that a
 * test registers its listeners, acts, and takes them out again before the locals they capture go
 * away. An action reaches listeners added in code, those of the class as a whole and the toggler
 * set up in the scene, whose effect is read from the title canvas.
 */
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/ui/canvas.hpp"
#include "game/menus/interactive_background.hpp"
#include "game/menus/interactive_text.hpp"
#include "menus_scene.hpp"

namespace reeftest {
namespace {

class UIInteractionTest : public GameTest {
protected:
    void build(const MenusOptions& options = {}) {
        load(menusScene(options));
        frames(1);
    }
    UI::InteractiveBackground& background() { return get<UI::InteractiveBackground>("Canvas/Background"); }
    bool titleShown() { return get<engine::Canvas>("Title").enabled(); }
};

TEST_F(UIInteractionTest, ItActsOnPressOrOnReleaseAsSet) {
    for (const bool actOnRelease : {false, true}) {
        build({.actOnRelease = actOnRelease});
        int actions = 0;
        const auto counted = engine::Delegate<>::lambda([&] { ++actions; });
        background().RegisterEvents(counted);
        // Scripted input is set for absolute frame numbers, so the press falls in the next frame
        // and the release in the third; the waits of one and then two frames stop just after each.
        const std::uint64_t pressAt = frameCount() + 1;
        platform.script().press(pressAt, kOnBackground);
        platform.script().release(pressAt + 2, kOnBackground);
        frames(1);
        EXPECT_EQ(actions, actOnRelease ? 0 : 1) << "after the press, acting on release: " << actOnRelease;
        frames(2);
        EXPECT_EQ(actions, 1) << "after the release, acting on release: " << actOnRelease;
        // The listener refers to a counter that lives for one pass of the loop, so it must be out
        // before the pass ends. Unloading the scene lets the next build start with a single
        // background.
        background().UnregisterEvents(counted);
        runtime().unloadScene(at("Toggler").scene());
    }
}

TEST_F(UIInteractionTest, DoActionCallsCodeListenersFirstThenTheScene) {
    build();
    std::vector<std::string> heard;
    // Notes the title's state at the moment of the call, which shows whether the scene's toggler
    // has already acted.
    const auto listener = engine::Delegate<>::lambda([&] { heard.push_back(titleShown() ? "title shown" : "title hidden"); });
    background().RegisterEvents(listener);
    // The toggler's first toggle opens; closing then needs a second.
    background().DoAction();
    background().DoAction();
    // The second entry proves the order: that action hides the title, yet the listener still saw
    // it shown.
    EXPECT_EQ(heard, (std::vector<std::string>{"title shown", "title shown"}));
    EXPECT_FALSE(titleShown());
    background().UnregisterEvents(listener);
    background().DoAction();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(titleShown());
}

TEST_F(UIInteractionTest, TheBackgroundReachesTheClassWideListenersItHadWhenLastEnabled) {
    EXPECT_FALSE(UI::InteractiveBackground::OnBackgroundInteracted(runtime()).empty()) << "a do-nothing callback from the start";
    build();
    int heard = 0;
    Listening<> late(UI::InteractiveBackground::OnBackgroundInteracted(runtime()), [&] { ++heard; });
    background().DoAction();
    EXPECT_EQ(heard, 0) << "added after the background was enabled";
    // Enabling takes the class-wide listeners as they are at that moment, so switching off and on
    // picks up the late one.
    background().setEnabled(false);
    background().setEnabled(true);
    background().DoAction();
    EXPECT_EQ(heard, 1);
    background().setEnabled(false);
    background().DoAction();
    EXPECT_EQ(heard, 1) << "a disabled background takes the class-wide listeners out again";
}

TEST_F(UIInteractionTest, ALabelHighlightsWhileThePointerIsOverIt) {
    build();
    auto& label = get<engine::Text>("Canvas/Label");
    platform.script().move(frameCount() + 1, kOnLabel);
    frames(1);
    EXPECT_EQ(label.fontStyle(), engine::FontStyle::Italic | engine::FontStyle::Underline);
    EXPECT_EQ(label.color(), engine::Color(1, 0.8f, 0));
    platform.script().move(frameCount() + 1, kOnBackground);
    frames(1);
    EXPECT_EQ(label.fontStyle(), engine::FontStyle::Normal) << "the bold of the scene is gone";
    EXPECT_EQ(label.color(), engine::Color(32.0f / 255, 64.0f / 255, 96.0f / 255));
}

TEST_F(UIInteractionTest, LeavingALabelNeverEnteredMakesItTransparentBlack) {
    build();
    engine::PointerEventData data;
    // Called without any pointer movement, so no earlier enter has stored a colour to put back.
    get<UI::InteractiveText>("Canvas/Label").OnPointerExit(data);
    EXPECT_EQ(get<engine::Text>("Canvas/Label").color(), engine::Color::clear());
}

TEST_F(UIInteractionTest, TappingTheLabelActsThroughItOnly) {
    build();
    int labelActions = 0, backgroundActions = 0;
    const auto onLabel = engine::Delegate<>::lambda([&] { ++labelActions; });
    const auto onBackground = engine::Delegate<>::lambda([&] { ++backgroundActions; });
    get<UI::InteractiveText>("Canvas/Label").RegisterEvents(onLabel);
    background().RegisterEvents(onBackground);
    // The label lies over the background; the background's counter shows that the tap doesn't fall
    // through to it.
    tapAt(frameCount() + 1, kOnLabel);
    frames(3);
    EXPECT_EQ(labelActions, 1);
    EXPECT_EQ(backgroundActions, 0);
    get<UI::InteractiveText>("Canvas/Label").UnregisterEvents(onLabel);
    background().UnregisterEvents(onBackground);
}

}  // namespace
}  // namespace reeftest
