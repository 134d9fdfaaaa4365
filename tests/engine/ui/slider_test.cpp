/*
 * Presses and drags along a slider, and sets it from code, to check its value, its change events
 * and how far its fill reaches. The fixture builds a body, a stretched fill area and a fill inside
 * it; the slider shows its value by moving the fill's right anchor.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.hpp"
#include "ui_fixture.hpp"

using engine::Vec2;

namespace {

class SliderTest : public reeftest::UiTest {
protected:
    SliderTest() {
        auto& root = canvas();
        auto& body = element("Rating", root.gameObject(), {0, 0}, {400, 40});
        auto& area = scene().createObject("Fill Area", &body.gameObject());
        auto& areaRect = engine::RectTransform::of(area);
        areaRect.setAnchorMin({0, 0});
        areaRect.setAnchorMax({1, 1});
        areaRect.setSizeDelta({0, 0});
        fill = &element("Fill", area, {0, 0}, {0, 0});
        // Both x anchors start at 0 with no size of its own, so the fill's width comes entirely
        // from anchorMax.x.
        fill->setAnchorMin({0, 0});
        fill->setAnchorMax({0, 1});
        slider = &body.gameObject().addComponent<engine::Slider>();
        slider->setFillRect(fill);
        slider->setRange(1, 5);
        // Added after the range is set, so a change made during setup is not counted.
        slider->onValueChanged().addListener([this] { ++changes; });
    }
    // The slider spans window x 340 to 740 at y 960.
    static Vec2 along(float t) { return {340 + 400 * t, 960}; }

    engine::Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    int changes = 0;
};

// With the range 1 to 5 the value is 1 + 4t, so t = 0.25 gives 2 and t = 0.5 gives 3.
TEST_F(SliderTest, PressAndDragSetTheValueWithinTheRange) {
    press(along(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 2);
    moveTo(along(0.5f));
    EXPECT_FLOAT_EQ(slider->value(), 3);
    moveTo(along(1.5f));  // past the end: held at the maximum
    EXPECT_FLOAT_EQ(slider->value(), 5);
    release(along(1.5f));
    // One change for the press and one for each of the two drags; releasing at the same place adds
    // none.
    EXPECT_EQ(changes, 3);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    moveTo(along(0.1f));  // moving without a press changes nothing
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(SliderTest, WholeNumbersRoundAndCodeIsClamped) {
    slider->setWholeNumbers(true);
    press(along(0.3f));  // 2.2
    EXPECT_FLOAT_EQ(slider->value(), 2);
    release(along(0.3f));
    slider->setValue(-7);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The minimum 1 maps to 0, and the fill's right anchor follows it.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0);
}

}  // namespace
