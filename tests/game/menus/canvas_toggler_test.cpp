/*
 * Loads the shared menu scene and records what a canvas toggler announces, together with the state
 * of the title canvas at that moment. Because each entry is made inside the event, it also proves
 * that the canvas was switched before the listeners were told.
 */
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "game/menus/canvas_toggler.hpp"
#include "menus_scene.hpp"

namespace reeftest {
namespace {

class CanvasTogglerTest : public GameTest {
protected:
    // The listeners are added after the first frame, so the record holds only what the test itself
    // causes.
    void build(const MenusOptions& options = {}) {
        load(menusScene(options));
        frames(1);
        toggler().OnCanvasOpened.addListener([this] { heard.push_back("opened, " + state()); });
        toggler().OnCanvasClosed.addListener([this] { heard.push_back("closed, " + state()); });
    }
    UI::CanvasToggler& toggler() { return get<UI::CanvasToggler>("Toggler"); }
    // Canvas, raycaster, group interactable, group blocks pointer: 1 on, 0 off.
    std::string state() {
        auto& group = get<engine::CanvasGroup>("Title");
        return std::to_string(get<engine::Canvas>("Title").enabled()) + std::to_string(get<engine::GraphicRaycaster>("Title").enabled()) +
               std::to_string(group.interactable()) + std::to_string(group.blocksRaycasts());
    }

    std::vector<std::string> heard;
};

// The canvas starts shown, yet the toggler starts closed: its first toggle opens.
TEST_F(CanvasTogglerTest, ToggleAlternatesFromClosedWhateverTheCanvasShows) {
    build();
    ASSERT_EQ(state(), "1111");
    toggler().Toggle();
    toggler().Toggle();
    toggler().Toggle();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened, 1111", "closed, 0000", "opened, 1111"}));
}

TEST_F(CanvasTogglerTest, SwitchingToTheSameStateTellsTheSceneAgain) {
    build();
    toggler().ToggleCanvas(true);
    toggler().ToggleCanvas(true);
    // Closes, because the direct calls also update the state that Toggle() flips.
    toggler().Toggle();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened, 1111", "opened, 1111", "closed, 0000"}));
}

TEST_F(CanvasTogglerTest, WithoutItsGroupFlagTheGroupIsLeftAlone) {
    build({.hasCanvasGroup = false});
    toggler().ToggleCanvas(false);
    // Canvas and raycaster go to 0 while the two group digits keep their 1.
    EXPECT_EQ(heard, (std::vector<std::string>{"closed, 0011"}));
}

// The start of a run: a tap anywhere on the background hides the title.
TEST_F(CanvasTogglerTest, ATapOnTheBackgroundHidesTheTitle) {
    // The call is set to close outright, since a first Toggle() would open the title instead.
    build({.backgroundCalls = R"([{"target": "Toggler", "type": "CanvasToggler", "op": "ToggleCanvas", "arg": false}])"});
    // The tap is placed in the coming frame, and three frames are run so that it is fully handled.
    tapAt(frameCount() + 1, kOnBackground);
    frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed, 0000"}));
}

}  // namespace
}  // namespace reeftest
