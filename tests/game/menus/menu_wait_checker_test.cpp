#include <string>
#include <vector>

#include "../game_test.hpp"
#include "game/menus/canvas_toggler.hpp"
#include "game/menus/menu_wait_checker.hpp"

namespace reeftest {
namespace {

// The timer's two lists reach a canvas toggler, whose own lists the test hears: opened means
// the time is up, closed means the timer was stopped.
std::string waitScene(float wait) {
    return R"({"objects": [
    {"name": "Menu", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
      {"type": "CanvasToggler", "fields": {"_canvas": "Menu", "_graphicRaycaster": "Menu"}}]},
    {"name": "Timer", "components": [{"type": "MenuWaitChecker", "fields": {"_waitForAnimation": )" +
           std::to_string(wait) + R"(,
      "_onTimeUp": [{"target": "Menu", "type": "CanvasToggler", "op": "ToggleCanvas", "arg": true}],
      "_onTimerStopped": [{"target": "Menu", "type": "CanvasToggler", "op": "ToggleCanvas", "arg": false}]}}]}]})";
}

// Frames of a tenth of a second keep the sums clear of the waits.
class MenuWaitCheckerTest : public GameTest {
protected:
    MenuWaitCheckerTest() : GameTest(0.1) {}
    void build(float wait) {
        load(waitScene(wait));
        auto& toggler = get<UI::CanvasToggler>("Menu");
        toggler.OnCanvasOpened.addListener([this] { heard.push_back("up@" + std::to_string(frameCount())); });
        toggler.OnCanvasClosed.addListener([this] { heard.push_back("stopped@" + std::to_string(frameCount())); });
    }
    UI::MenuWaitChecker& timer() { return get<UI::MenuWaitChecker>("Timer"); }
    static std::string at(std::uint64_t frame, std::string what) { return what.append("@").append(std::to_string(frame)); }

    std::vector<std::string> heard;
};

struct WaitCase {
    const char* name;
    float wait;
    int framesLater;  // after the frame the timer was started in
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class MenuWaitCheckerWaits : public MenuWaitCheckerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(MenuWaitCheckerWaits, TheTimeIsUpOnceWhenTheSummedDeltasPassTheWait) {
    build(GetParam().wait);
    frames(2);
    heard.clear();
    const std::uint64_t started = frameCount();
    timer().StartTimer();
    frames(6);
    EXPECT_EQ(heard, std::vector<std::string>{at(started + std::uint64_t(GetParam().framesLater), "up")});
}

// A negative wait is up inside StartTimer itself; a wait of 0 on the next frame.
INSTANTIATE_TEST_SUITE_P(Waits, MenuWaitCheckerWaits,
                         ::testing::Values(WaitCase{"Negative", -1, 0}, WaitCase{"Zero", 0, 1},
                                           WaitCase{"QuarterSecond", 0.25f, 3}),
                         [](const ::testing::TestParamInfo<WaitCase>& row) { return std::string(row.param.name); });

TEST_F(MenuWaitCheckerTest, ItStartsByItselfWithTheScene) {
    build(0.25f);
    frames(8);
    EXPECT_EQ(heard, std::vector<std::string>{"up@4"});
}

TEST_F(MenuWaitCheckerTest, ARestartHalfwayWaitsTheFullTimeAgainAndIsUpOnce) {
    build(0.45f);
    frames(3);
    const std::uint64_t restarted = frameCount();
    timer().StartTimer();
    frames(10);
    EXPECT_EQ(heard, std::vector<std::string>{at(restarted + 5, "up")});
}

TEST_F(MenuWaitCheckerTest, StoppingCancelsTheWaitAndIsToldEveryTime) {
    build(0.25f);
    timer().StopTimer();  // before any timer ran
    frames(2);
    timer().StopTimer();
    frames(6);
    timer().StartTimer();
    frames(6);
    timer().StopTimer();  // after the time was up
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped@0", "stopped@2", "up@11", "stopped@14"}));
}

}  // namespace
}  // namespace reeftest
