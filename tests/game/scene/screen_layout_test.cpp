// The game's screens at each window shape we support. Every label the player can see fits the
// rectangle its layout gives it: no line spills past a card's edge or onto a button (small windows
// draw the fonts a few pixels large, so a line that just fits at one shape can wrap at another),
// and none is drawn less than 11 pixels tall, in the smallest window (360 × 640) too.
// No button is cut by the edge of the view, and the disclaimer that greets the player covers none
// of the title's buttons.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_viewport.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{540, 960},  {1080, 1920}, {1080, 2340}, {1080, 2520}, {720, 1280},
                             {360, 640},  {1138, 640},  {1920, 1080}, {1366, 768}};
constexpr float kSmallestTextPixels = 11;

class ScreenLayoutTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = true});
    }

    void resize(const Shape& s) {
        platform.screen().setSize(s.width, s.height, s.width, s.height);
        ui.layout();
    }
    // What is wrong on screen now, at any shape, a line each: a shown label whose lines spill out
    // of its rectangle, a button partly out of view.
    std::string faults() {
        std::string found;
        for (const Shape& s : kShapes) {
            resize(s);
            const std::string at = " at " + std::to_string(s.width) + "x" + std::to_string(s.height);
            spillingLabels(at, found);
            cutButtons(at, found);
        }
        resize(kShapes[0]);
        return found;
    }
    void spillingLabels(const std::string& at, std::string& found) {
        std::vector<engine::Text*> labels;
        runtime().findObjectsOfType(labels);
        for (engine::Text* label : labels) {
            const engine::Canvas* canvas = label->rectTransform().rootCanvas();
            if (!label->isActiveAndEnabled() || label->text().empty() || !canvas || !canvas->isActiveAndEnabled()) continue;
            if (!overlap(onScreen(label->rectTransform()), view())) continue;  // a banner that has slid out
            if (float(label->fontSize()) * canvas->scaleFactor() < kSmallestTextPixels - 0.01f) {
                found += label->gameObject().path() + at + ": " +
                         std::to_string(float(label->fontSize()) * canvas->scaleFactor()) + " pixels tall\n";
            }
            const float pixelsPerUnit = canvas->scaleFactor() * engine::UiViewport::of(runtime()).density;
            label->rasterise(pixelsPerUnit);
            const engine::Vec2 lines = label->blockSize();
            const engine::Rect room = label->rectTransform().laidOutRect();
            const float pixel = 1 / pixelsPerUnit;
            if (lines.x <= room.width + pixel && lines.y <= room.height + pixel) continue;
            found += label->gameObject().path() + at + ": lines " + std::to_string(int(lines.x)) + "x" +
                     std::to_string(int(lines.y)) + " in " + std::to_string(int(room.width)) + "x" +
                     std::to_string(int(room.height)) + "\n";
        }
    }
    // Parked wholly out of view (the folded settings) is fine; half in view is cut.
    void cutButtons(const std::string& at, std::string& found) {
        std::vector<engine::Button*> buttons;
        runtime().findObjectsOfType(buttons);
        const engine::Rect v = view();
        for (const engine::Button* button : buttons) {
            const std::string path = button->gameObject().path();
            if (!shown(path.c_str())) continue;
            const engine::Rect r = onScreen(*button->gameObject().getComponent<engine::RectTransform>());
            const bool inside = r.x >= v.x - 1 && r.y >= v.y - 1 && r.x + r.width <= v.x + v.width + 1 &&
                                r.y + r.height <= v.y + v.height + 1;
            if (overlap(r, v) && !inside) found += path + at + ": partly out of view\n";
        }
    }
    engine::Rect view() {
        const engine::PixelRect v = platform.screen().viewport();
        return {v.x, v.y, v.width, v.height};
    }
    // The window pixels an element covers.
    static engine::Rect onScreen(const engine::RectTransform& rect) {
        const auto corners = rect.screenCorners();
        const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
        const float top = std::min(corners[0].y, corners[2].y), bottom = std::max(corners[0].y, corners[2].y);
        return {left, top, right - left, bottom - top};
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Active, on an enabled canvas.
    bool shown(const char* path) {
        const engine::SceneObject& o = find(path);
        const engine::Canvas* canvas = o.getComponent<engine::RectTransform>()->rootCanvas();
        return o.activeInHierarchy() && canvas && canvas->enabled();
    }
    void waitFor(const char* path) {
        for (int i = 0; i < 600 && !shown(path); ++i) frames(1);
        ASSERT_TRUE(shown(path)) << path;
    }
};

TEST_F(ScreenLayoutTest, OnTheTitleItsMenusAndEveryNotification) {
    frames(60);
    EXPECT_EQ(faults(), "") << "the title with the disclaimer in view";
    press("Title/SettingsButton");
    frames(30);
    EXPECT_EQ(faults(), "") << "the settings fanned out";
    press("Title/SettingsButton");
    frames(30);
    key(engine::Key::Escape);
    EXPECT_EQ(faults(), "") << "the quit question";
    press("Pause/QuitQuestion/Card/Cancel");

    struct Fired {
        const char* button;
        const char* answer;  // null: the notification goes by itself
    };
    const Fired fired[] = {
        {"ShowInfoPanel", "Notifications/Info/Card/Continue"},
        {"ShowFieldPanel", "Notifications/Field/Card/Close"},
        {"ShowGraphicPanel", "Notifications/Graphic/Card/Cancel"},
        {"ShowProgressNotification", nullptr},
        {"ShowLoadingScreen", nullptr},
        {"ResponseSlideNotification", "Notifications/SlidingResponse/Card/Accept"},
    };
    key(engine::Key::F2);
    EXPECT_EQ(faults(), "") << "the notification test panel";
    for (const Fired& f : fired) {
        SCOPED_TRACE(f.button);
        if (!shown("Developer/TestPanel")) key(engine::Key::F2);
        press("Developer/TestPanel/Card/" + std::string(f.button));
        frames(60);
        EXPECT_EQ(faults(), "");
        if (f.answer) press(f.answer);
        frames(60);
    }
}

TEST_F(ScreenLayoutTest, InARunItsPausesAndAtItsEnd) {
    startRun();
    EXPECT_EQ(faults(), "") << "flight with the score";
    key(engine::Key::Escape);
    EXPECT_EQ(faults(), "") << "the pause menu";
    press("Pause/Menu/Card/Resume");
    EXPECT_EQ(faults(), "") << "the count";
    for (int i = 0; i < 200 && shown("Pause/Count"); ++i) frames(1);
    appState(engine::AppState::Background);
    appState(engine::AppState::Foreground);
    waitFor("Pause/Prompt");
    EXPECT_EQ(faults(), "") << "tap to resume";
    press("Pause/Prompt");
    for (int i = 0; i < 200 && shown("Pause/Count"); ++i) frames(1);
    ASSERT_TRUE(waitForDeath());
    waitFor("GameOver/Card/Revive");
    frames(30);
    EXPECT_EQ(faults(), "") << "the game-over panel with the revive";
    press("GameOver/Card/Revive");
    waitFor("Notifications/Progress");
    EXPECT_EQ(faults(), "") << "the rewarded video's notice";
}

TEST_F(ScreenLayoutTest, TheDisclaimerCoversNoneOfTheTitlesButtonsAtAnyShape) {
    frames(60);
    const engine::RectTransform& banner = *find("Notifications/SlidingText/Card").getComponent<engine::RectTransform>();
    std::vector<engine::Button*> buttons;
    runtime().findObjectsOfType(buttons);
    int checked = 0;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        resize(s);
        const engine::Rect card = onScreen(banner);
        ASSERT_TRUE(overlap(card, view())) << "the disclaimer is up";
        for (const engine::Button* button : buttons) {
            const std::string path = button->gameObject().path();
            if (!shown(path.c_str())) continue;
            ++checked;
            EXPECT_FALSE(overlap(card, onScreen(*button->gameObject().getComponent<engine::RectTransform>()))) << path;
        }
    }
    EXPECT_GE(checked, 2 * int(std::size(kShapes))) << "the gear and the daily course at least";
}

}  // namespace
}  // namespace reeftest
