/*
 * Checks the arithmetic that places a game window on a screen, with plain numbers and no real
 * window. One function picks the largest window of a fixed shape, or a remembered size, within the
 * usable area; the other starts from an asked size and shrinks it in its own shape. Both leave
 * room for the window frame and centre the result, and the expected boxes give the position and
 * size inside that frame.
 */
#include "engine/backend/window_fit.hpp"

#include <gtest/gtest.h>

namespace {

using engine::WindowBox;
using engine::WindowFrame;

TEST(WindowFit, TheLargestPortraitWindowThatFitsCentredInTheUsableArea) {
    struct Case {
        const char* screen;
        WindowBox usable;
        WindowFrame frame;
        WindowBox remembered;
        WindowBox expected;
    };
    // With the panel and title bar, 741 - 30 - 1 = 710 rows remain; the largest multiple of 16 is
    // 704, which gives a width of 44 * 9 = 396. Half the spare rows, 3, go above the frame, so y
    // is 27 + 3 + 30 = 60. On the tiny screen centring would give y = -90, which is held at 0.
    const Case cases[] = {
        {"1366x768 laptop, no window manager", {0, 0, 1366, 768}, {}, {}, {467, 0, 432, 768}},
        {"1366x768 with a panel and a title bar", {0, 27, 1366, 741}, {30, 1, 1, 1}, {}, {485, 60, 396, 704}},
        {"1920x1080 beside a second screen", {1920, 0, 1920, 1040}, {}, {}, {2587, 0, 585, 1040}},
        {"4K", {0, 0, 3840, 2160}, {}, {}, {1312, 0, 1215, 2160}},
        {"a tiny screen gets the smallest window, its top on the screen", {0, 0, 400, 300}, {}, {}, {65, 0, 270, 480}},
        {"a remembered size that fits", {0, 0, 1366, 768}, {}, {0, 0, 500, 700}, {433, 34, 500, 700}},
        {"a remembered size too tall for this screen", {0, 0, 1366, 768}, {}, {0, 0, 540, 960}, {467, 0, 432, 768}},
        {"a remembered size below the smallest", {0, 0, 1366, 768}, {}, {0, 0, 100, 100}, {548, 144, 270, 480}},
    };
    const engine::WindowFitRules rules;
    for (const Case& c : cases) {
        EXPECT_EQ(engine::fitWindow(c.usable, c.frame, rules, c.remembered), c.expected) << c.screen;
    }
}

TEST(WindowFit, TheFittedShapeIsExactlyTheRulesShape) {
    const engine::WindowFitRules square{.aspectWidth = 1, .aspectHeight = 1, .minimumWidth = 10, .minimumHeight = 10};
    EXPECT_EQ(engine::fitWindow({0, 0, 800, 600}, {}, square), (WindowBox{100, 0, 600, 600}));
    // The screen is wide enough for height alone to set the limit, and the heights start at the
    // smallest window's 480, so the minimum never forces a box taller than the screen.
    for (int height = 480; height < 2200; height += 37) {
        const WindowBox box = engine::fitWindow({0, 0, 4000, height}, {}, {});
        EXPECT_EQ(box.width * 16, box.height * 9) << height;
        EXPECT_LE(box.height, height);
        EXPECT_GT(box.height + 16, height) << "no bigger 9:16 window would fit";
    }
}

TEST(WindowFit, AnAskedSizeIsKeptWhileItFitsAndShrunkToTheScreenInItsShape) {
    struct Case {
        const char* screen;
        WindowBox usable;
        WindowFrame frame;
        int width, height;
        WindowBox expected;
    };
    // An asked shape is not rounded to steps of 16: in the same 710 rows, 1080 * 710 / 1920 gives
    // 399 columns, not 396. A usable area of zero size sets no limit, so the asked size comes back
    // at the origin.
    const Case cases[] = {
        {"fits", {0, 0, 1366, 768}, {}, 540, 700, {413, 34, 540, 700}},
        {"too tall for 1366x768", {0, 0, 1366, 768}, {}, 1080, 1920, {467, 0, 432, 768}},
        {"too wide", {0, 0, 1366, 768}, {}, 2732, 768, {0, 192, 1366, 384}},
        {"too tall with a panel and a title bar", {0, 27, 1366, 741}, {30, 1, 1, 1}, 1080, 1920, {483, 57, 399, 710}},
        {"a screen that does not say its size", {0, 0, 0, 0}, {}, 1080, 1920, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::fitAskedWindow(c.usable, c.frame, c.width, c.height), c.expected) << c.screen;
    }
}

}  // namespace
