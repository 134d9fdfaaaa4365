/*
 * Loads a small scene with a canvas, a button and a counter, then drives the button with pointer
 * input and checks which calls run, when it refuses clicks and how its image is tinted. Each test
 * gets a newly loaded scene from the fixture's constructor and reaches the button and counter
 * through the two pointers found there. A click travels from the pointer position to the button,
 * then to the scene's own call on the counter and to the listeners a test adds in code.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/type_registry.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui_fixture.hpp"

using engine::Color;
using engine::Vec2;

namespace {

// Reflect publishes Hit under the string the scene's onClick entry uses, so renaming either side
// alone breaks the binding.
struct ClickCounter : engine::Component {
    int hits = 0;
    void Hit() { ++hits; }
    static void Reflect(engine::TypeBuilder<ClickCounter>& t) { t.op<&ClickCounter::Hit>("Hit"); }
};

// The onClick entry finds its receiver by object name, component type and op, so all three strings
// must match the Counter object and ClickCounter's registration.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" } ],
      "children": [
        { "name": "Play", "rect": { "anchoredPosition": [0, -300], "sizeDelta": [400, 120] },
          "components": [
            { "type": "Image", "fields": { "color": "#2a9df4" } },
            { "type": "Button", "fields": { "highlightedColor": [0.9, 0.9, 0.9, 1], "pressedColor": [0.5, 0.5, 0.5, 1],
                                             "onClick": [ { "target": "Counter", "type": "ClickCounter", "op": "Hit" } ] } } ] } ] },
    { "name": "Counter", "components": [ { "type": "ClickCounter" } ] }
  ]
})";

class ButtonTest : public reeftest::UiTest {
protected:
    ButtonTest() {
        // Registered before the load, since the scene text names this type both as a component and
        // as a call's target.
        runtime().types().component<ClickCounter>("ClickCounter");
        const auto result = engine::loadSceneText(runtime(), "button.json", kScene, {});
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't
        // be used in a constructor. Tests therefore check the pointers themselves.
        EXPECT_TRUE(result) << result.error;
        button = runtime().findObjectOfType<engine::Button>();
        counter = runtime().findObjectOfType<ClickCounter>();
    }
    // The scene's y of -300 lies below the centre while pointer y grows downwards, hence 960 + 300
    // = 1260.
    const Vec2 onButton{540, 960 + 300};

    engine::Button* button = nullptr;
    ClickCounter* counter = nullptr;
};

TEST_F(ButtonTest, RemovingAllListenersKeepsTheScenesCalls) {
    ASSERT_TRUE(button && counter);
    int codeHits = 0;
    // Adding 1 and 10 tells the listeners apart: one click with both gives 11, and a missed or
    // doubled call gives another sum.
    button->onClick().addListener([&codeHits] { ++codeHits; });
    button->onClick().addListener([&codeHits] { codeHits += 10; });
    click(onButton);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(codeHits, 11);
    button->onClick().removeAllListeners();
    click(onButton);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(codeHits, 11);
}

TEST_F(ButtonTest, NonInteractableButtonOrGroupDoesNotClick) {
    ASSERT_TRUE(button && counter);
    button->setInteractable(false);
    click(onButton);
    EXPECT_EQ(counter->hits, 0);
    button->setInteractable(true);
    auto& group = button->gameObject().parent()->addComponent<engine::CanvasGroup>();
    group.setInteractable(false);
    click(onButton);
    EXPECT_EQ(counter->hits, 0);
    // The button's own flag is true again here, so the Disabled state comes from the group on its
    // parent alone.
    EXPECT_EQ(button->state(), engine::SelectionState::Disabled);
    group.setEnabled(false);
    click(onButton);
    EXPECT_EQ(counter->hits, 1);
}

// Only an enabled group on the button's object or above it holds it back.
TEST_F(ButtonTest, OnlyAGroupAboveTheButtonHoldsItBack) {
    ASSERT_TRUE(button);
    engine::SceneObject& canvas = *button->gameObject().parent();
    engine::SceneObject& counterObject = counter->gameObject();
    struct Case {
        const char* what;
        std::function<void(engine::CanvasGroup&)> place;  // given a group that says no
        engine::SceneObject* on;
        bool holdsBack;
    };
    engine::SceneObject& side = runtime().activeScene()->createObject("Side", &canvas);
    const Case cases[] = {
        {"on the button", [](engine::CanvasGroup&) {}, &button->gameObject(), true},
        {"on the canvas above it", [](engine::CanvasGroup&) {}, &canvas, true},
        {"on a sibling", [](engine::CanvasGroup&) {}, &side, false},
        {"on another tree", [](engine::CanvasGroup&) {}, &counterObject, false},
        {"disabled", [](engine::CanvasGroup& g) { g.setEnabled(false); }, &canvas, false},
        {"enabled again", [](engine::CanvasGroup& g) {
             g.setEnabled(false);
             g.setEnabled(true);
         }, &canvas, true},
    };
    for (const Case& c : cases) {
        auto& group = c.on->addComponent<engine::CanvasGroup>();
        group.setInteractable(false);
        // Runs after the group has been set to refuse, so a case can switch the component off and
        // on without losing that setting.
        c.place(group);
        EXPECT_EQ(button->isInteractable(), !c.holdsBack) << c.what;
        // Destroying the group lets the next case start clean, and the check after it shows the
        // button is released without a frame in between.
        runtime().destroy(group);
        EXPECT_TRUE(button->isInteractable()) << c.what << ", destroyed";
    }
}

TEST_F(ButtonTest, LooksFollowThePointer) {
    ASSERT_TRUE(button);
    auto* image = button->getComponent<engine::Image>();
    struct Step {
        const char* what;
        std::function<void()> act;
        Color tint;
    };
    // Steps build on each other: after the release the pointer still rests on the button, so the
    // tint returns to the hover colour, not to white.
    const Step steps[] = {
        {"at rest", [this] { frames(1); }, Color::white()},
        {"hovered", [this] { moveTo(onButton); }, {0.9f, 0.9f, 0.9f, 1}},
        {"pressed", [this] { press(onButton); }, {0.5f, 0.5f, 0.5f, 1}},
        {"released", [this] { release(onButton); }, {0.9f, 0.9f, 0.9f, 1}},
        {"left", [this] { moveTo({10, 10}); }, Color::white()},
        {"disabled", [this] { button->setInteractable(false); frames(1); }, button->disabledColor()},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(image->tint(), s.tint) << s.what;
    }
    // The hex colour #2a9df4 is 42, 157, 244. Tint is kept apart from it, so it survives all the
    // steps.
    EXPECT_EQ(image->color(), (Color{42 / 255.0f, 157 / 255.0f, 244 / 255.0f, 1})) << "looks never touch the colour";
}

}  // namespace
