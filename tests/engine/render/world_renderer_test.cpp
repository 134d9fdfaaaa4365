/*
 * Renders small scenes into memory and checks both the pixels and the renderer's own counters,
 * since much of what is tested is work left out, which a correct picture alone cannot show. Tests
 * place sprites through the fixture, run frames, then read pixels, replayed frames, drawn
 * renderers or skipped passes. The counters describe the last frame or a running total, so a frame
 * must run between a change and its check.
 */
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/render/draw_list.hpp"
#include "render_fixture.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

class WideWindowTest : public RenderTest {
protected:
    // At 960 pixels high, an aspect of 9:16 limits the view to 540 pixels across. It sits in the
    // middle of the 1080-pixel window, from x = 270 to 810, with a 270-pixel bar on either side
    // and the world's origin at (540, 480).
    WideWindowTest() : RenderTest(1080, 960) { platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f}); }
};

TEST_F(WideWindowTest, BackgroundFillsTheViewAndTheBarsStayBlack) {
    camera.setBackgroundColor({0, 1, 0, 1});
    // A sprite reaching past the view's edge is cut at the edge.
    spriteAt({2.5f, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")));  // spans 732..828 px
    frames(1);
    EXPECT_EQ(pixel(100, 480).g, 0) << "left bar";
    EXPECT_EQ(pixel(1000, 480).g, 0) << "right bar";
    EXPECT_GT(pixel(540, 100).g, 250) << "background";
    EXPECT_GT(pixel(800, 480).r, 250) << "sprite inside the view";
    // 815 lies within the sprite's own 732..828, so black here can only come from the cut at the
    // view's edge.
    EXPECT_EQ(pixel(815, 480).r, 0) << "sprite beyond the view's edge at 810";
}

// The bars show the lowest renderer only, darkened by the shade; the view itself is untouched.
TEST_F(WideWindowTest, BarsCanShowTheBackdropDarkened) {
    platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .barBackdropShade = 0.5f});
    spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#00ff00")), -10);  // the backdrop, 100 px wide
    spriteAt({0, 0.5f}, engine::Sprite::fromSvg(squareSvg("#ff0000")), 5);
    frames(1);
    // 135 and 945 are the middles of the two bars. In the view the backdrop spans y 432..528 and
    // the red square 384..480, so row 520 meets the backdrop alone and row 430 would meet the red.
    // Half of full green is 127.5, hence 128 give or take 3.
    for (const int x : {135, 945}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(pixel(x, 520).g, 128, 3) << "the backdrop, darkened by half";
        EXPECT_EQ(pixel(x, 430).r, 0) << "what stands on the backdrop stays in the view";
        EXPECT_EQ(pixel(x, 100).g, 0) << "beyond the backdrop";
    }
    EXPECT_GT(pixel(540, 520).g, 250) << "the view is not darkened";
}

TEST_F(RenderTest, AFrameThatWouldDrawWhatThePictureShowsIsNotDrawnAgain) {
    engine::SpriteRenderer& r = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")));
    const engine::DrawList& list = *platform.screen().drawList();
    frames(1);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    // The steps build on one another: each starts from the state the last one left. An idle step
    // after a change shows that the change costs one drawn frame and no more.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"moved", [&] { r.transform().setPosition({1, 0, 0}); }, true},
        {"nothing", [] {}, false},
        {"tinted", [&] { r.setColor({1, 1, 1, 0.5f}); }, true},
        {"turned", [&] { r.transform().setLocalEulerAngles({0, 0, 30}); }, true},
        {"turned back, untinted", [&] {
             r.transform().setLocalEulerAngles({0, 0, 0});
             r.setColor(engine::Color::white());
         }, true},
        {"nothing", [] {}, false},
        // The old art's texture is freed first, so the new one may take its address.
        {"new art of the same size", [&] { r.setSprite(engine::Sprite::fromSvg(squareSvg("#0000ff"))); }, true},
        {"nothing", [] {}, false},
        {"hidden", [&] { r.setEnabled(false); }, true},
        {"nothing", [] {}, false},
        {"shown", [&] { r.setEnabled(true); }, true},
    };
    for (const Step& s : steps) {
        // The counter runs on over the whole test, so only its growth across this one frame tells
        // whether the frame was drawn.
        const long before = list.replayedFrames();
        s.change();
        frames(1);
        EXPECT_EQ(list.replayedFrames() - before, s.drawn ? 1 : 0) << s.what;
    }
    frames(2);
    // The picture left standing is the last one drawn: the blue square one unit to the right.
    EXPECT_GT(pixel(270 + 96, 480).b, 250);
    // Blue without red shows the new art untinted, and black at the origin shows that nothing
    // remains where the sprite first stood.
    EXPECT_EQ(pixel(270 + 96, 480).r, 0);
    EXPECT_EQ(pixel(270, 480).b, 0);
}

TEST_F(RenderTest, ScreenshotWritesTheNextFrame) {
    camera.setBackgroundColor({0, 0, 1, 1});
    const reeftest::TestFolder folder("reef-world-renderer");
    const auto file = folder.path() / "shot.png";
    platform.requestScreenshot(file);
    frames(1);
    ASSERT_TRUE(platform.lastScreenshotSucceeded());
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // The loaded file may have another pixel layout. RGBA32 fixes the byte order as red, green,
    // blue, alpha, so p[2] below is the blue of the picture's middle.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + 480 * rgba->pitch + 270 * 4;
    EXPECT_EQ(p[2], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    // Only the next frame: no file is written again.
    std::filesystem::remove(file);
    // The file was removed first, so finding it after this frame would mean a second write.
    frames(1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RenderTest, DisabledOrInactiveRenderersAreNotDrawn) {
    engine::SpriteRenderer& a = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")));
    engine::SpriteRenderer& b = spriteAt({1, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")));
    frames(1);
    EXPECT_EQ(platform.world().drawnLastFrame(), 2);
    // Two ways of hiding are tried together: switching off the renderer itself, and switching off
    // the object that holds it.
    a.setEnabled(false);
    b.gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(platform.world().drawnLastFrame(), 0);
    EXPECT_EQ(pixel(270, 480).r, 0);

    a.setEnabled(true);
    b.gameObject().setActive(true);
    // This sprite is destroyed before any frame has run, so it must not be counted: the total
    // stays at two, not three.
    runtime().destroy(spriteAt({2, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000"))).gameObject());
    frames(1);
    EXPECT_EQ(platform.world().drawnLastFrame(), 2);
}

// Equal sorting orders draw in scene order, however the renderers were enabled since.
TEST_F(RenderTest, EqualOrdersDrawInSceneOrderWhateverTheOrderOfEnabling) {
    engine::SpriteRenderer& under = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")));
    engine::SpriteRenderer& over = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#00ff00")));
    // Both squares cover the same pixels, so green without any red means the later one in the
    // scene was drawn last.
    const auto greenOnTop = [&] {
        frames(1);
        return pixel(270, 480).g > 250 && pixel(270, 480).r == 0;
    };
    EXPECT_TRUE(greenOnTop());
    under.gameObject().setActive(false);
    under.gameObject().setActive(true);
    EXPECT_TRUE(greenOnTop()) << "the first in the scene, enabled last";
    over.setEnabled(false);
    over.setEnabled(true);
    // The order of enabling is now the reverse of the scene order. Drawing by it would put red on
    // top.
    under.setEnabled(false);
    under.setEnabled(true);
    EXPECT_TRUE(greenOnTop()) << "both enabled again, the first last";
}

}  // namespace
}  // namespace reeftest

namespace reeftest {
namespace {

TEST_F(RenderTest, OpaqueArtOverTheWholeViewLeavesOutTheClearAndTheBackgroundColour) {
    camera.setBackgroundColor({0, 0, 1, 1});
    struct Case {
        const char* art;
        float alpha;
        int skipped;  // the clear is never needed when the view fills the window
        const char* why;
    };
    // The second colour closes the fill attribute early, so squareSvg writes a fill-opacity of 0.5
    // after it. Three passes are possible: clear, background colour and sprite. Opaque art skips
    // two and leaves one draw call, while the other cases skip only the clear and leave two.
    const Case cases[] = {
        {"#ff0000", 1, 2, "opaque art hides the background colour too"},
        {"#ff0000\" fill-opacity=\"0.5", 1, 1, "art that lets light through keeps the background colour"},
        {"#ff0000", 0.5f, 1, "a faded sprite is not opaque"},
    };
    for (const Case& c : cases) {
        engine::SpriteRenderer& cover = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg(c.art)), -10);
        // Twenty units are 1920 pixels, more than the 540 x 960 window in both directions.
        cover.transform().setLocalScale({20, 20, 1});
        cover.setColor({1, 1, 1, c.alpha});
        frames(2);  // the first draw learns whether the art is opaque
        EXPECT_EQ(platform.world().skippedPassesLastFrame(), c.skipped) << c.why;
        EXPECT_GT(pixel(270, 480).r, 100) << c.why;
        const engine::DrawStats& stats = platform.screen().drawStats();
        EXPECT_EQ(stats.drawCalls, 1 + 2 - c.skipped) << c.why;
        EXPECT_NEAR(stats.overdraw(), 3 - c.skipped, 0.01) << "every pass covers the whole view: " << c.why;
        // Left in place, this cover would be drawn along with the next case's and upset its
        // counts.
        runtime().destroy(cover.gameObject());
    }
}

// Art rasterised ahead (while a window's renderer is made) says whether it is opaque as soon as
// its raster is ready: the very first frame leaves out what it hides.
TEST_F(RenderTest, OpaqueArtPreparedAheadLeavesOutTheBackgroundColourFromTheFirstFrame) {
    camera.setBackgroundColor({0, 0, 1, 1});
    for (const bool opaque : {true, false}) {
        const auto sprite = engine::Sprite::fromSvg(squareSvg(opaque ? "#ff0000" : "#ff0000\" fill-opacity=\"0.5"));
        engine::SpriteRenderer& cover = spriteAt({0, 0}, sprite, -10);
        cover.transform().setLocalScale({20, 20, 1});
        // The scale is set before preparing because a raster is only taken up at the size it was
        // made for. A later change would make the draw rasterise again and raise rasterCount to 2.
        engine::WorldRenderer(runtime()).prepare(platform.screen());
        // Rasterising goes on in other threads, so opaque art is polled for up to 10000 sleeps of
        // a millisecond, about ten seconds. See-through art is not waited for, as isOpaque is
        // expected to stay false.
        for (int waited = 0; opaque && !sprite->isOpaque() && waited < 10000; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(sprite->isOpaque(), opaque) << "before any texture";
        frames(1);
        EXPECT_EQ(platform.world().skippedPassesLastFrame(), opaque ? 2 : 1) << "opaque " << opaque;
        EXPECT_EQ(sprite->rasterCount(), 1) << "the prepared raster is the one drawn";
        EXPECT_GT(pixel(270, 480).r, 100);
        runtime().destroy(cover.gameObject());
    }
}

}  // namespace
}  // namespace reeftest
