/*
 * Draws the reward panel scene through the SDL platform, saves a screenshot and reads the file
 * back to judge its pixels. One test counts dark and white pixels in fixed areas of a 1080 × 1920
 * frame to show that the texts were drawn. The other renders the first frame twice, with the scene
 * loaded before the renderer is opened or during it, and compares the two pictures pixel by pixel.
 * In both, types are registered before the scene is loaded, and a screenshot is requested before
 * the run that takes it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/portable.hpp"
#include "engine/render/render_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "support/headless.hpp"
#include "support/test_folder.hpp"

namespace {

// Draws a panel of every kind of element in a real window (the dummy driver's, or an X display
// under xvfb-run) and writes the frame to REEF_UI_PICTURE, or to the test's own folder.
class CanvasPictureTest : public reeftest::HeadlessTest {
protected:
    // The variable is read on each call, so the test gets the same path when writing and when
    // reading as long as the environment stays unchanged.
    std::filesystem::path pictureFile() const {
        if (const char* file = std::getenv("REEF_UI_PICTURE")) return file;
        return folder_.path() / "reward_panel.png";
    }

private:
    reeftest::TestFolder folder_{"reef-ui-picture"};
};

// Counts pixels of `picture` inside the window rectangle that `match`.
template <class Match>
int countPixels(SDL_Surface* picture, SDL_Rect area, Match match) {
    // `area` is not clipped, so it must lie within the picture, which must have 32-bit pixels.
    // Pitch is in bytes, hence the division: a row of 1080 pixels without padding has a pitch of
    // 4320, and 4320 / 4 steps one row.
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x], picture->format, &r, &g, &b, &a);
            if (match(r, g, b)) ++n;
        }
    }
    return n;
}

TEST_F(CanvasPictureTest, RewardPanelDrawsEveryElement) {
    engine::registerRenderTypes(runtime().types());
    engine::registerUiTypes(runtime().types());
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlPlatform>(runtime(), engine::SdlOptions{.title = "UI picture", .width = 1080, .height = 1920, .sound = false});
    } catch (const std::exception& e) {
        // A platform that can't be made, for example without a usable display, skips the test
        // instead of failing it.
        GTEST_SKIP() << e.what();
    }
    {
        // The block ends the UI system before platform.reset() below takes the platform down.
        engine::UiSystem ui(runtime());
        engine::SceneLoadOptions options;
        options.assetRoot = std::filesystem::path(REEF_SOURCE_DIR) / "assets";
        const auto loaded = engine::loadSceneFile(runtime(), std::filesystem::path(REEF_TEST_DIR) / "scenes/reward_panel.json", options);
        ASSERT_TRUE(loaded) << loaded.error;
        const std::filesystem::path file = pictureFile();
        // Removes a picture left by an earlier run, which could otherwise be read back as this
        // run's result.
        std::filesystem::remove(file);
        platform->run(2);
        platform->requestScreenshot(file);
        platform->run(1);
        ASSERT_TRUE(platform->lastScreenshotSucceeded());
    }
    platform.reset();

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(pictureFile().c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // Converted to one known 32-bit format, because the loaded file may have another depth and
    // countPixels reads whole Uint32 pixels.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    // The areas below are fixed window pixels, so they only fit a frame of exactly this size.
    ASSERT_EQ(picture->w, 1080);
    ASSERT_EQ(picture->h, 1920);
    // The panel is 900 × 1120 in the middle: x 90..990, y 400..1520 from the top.
    auto dark = [](Uint8 r, Uint8 g, Uint8 b) { return r < 90 && g < 110 && b < 140; };
    auto white = [](Uint8 r, Uint8 g, Uint8 b) { return r > 235 && g > 235 && b > 235; };
    // Text areas keep 60 pixels from the panel's sides: x runs from 150 to 930 inside 90 to 990.
    // The counts are lower bounds, which leaves room for small differences in glyph edges.
    EXPECT_GT(countPixels(picture.get(), {150, 464, 780, 90}, dark), 1500) << "the title is written";
    EXPECT_GT(countPixels(picture.get(), {150, 834, 780, 200}, [](Uint8 r, Uint8 g, Uint8 b) {
                  return r < 120 && g < 150 && b < 170;
              }),
              2000)
        << "the body text is written";
    EXPECT_GT(countPixels(picture.get(), {150, 1314, 780, 140}, white), 1500) << "the button's label is white on orange";
    // The same area must hold many white pixels and not one dark one, so a label drawn in the dark
    // text colour fails here.
    EXPECT_EQ(countPixels(picture.get(), {150, 1314, 780, 140}, dark), 0) << "nothing dark on the button";
}

// The panel loaded before the window's renderer is made, or beside its making (on a thread of its
// own, which makes its texts and art too): the first frame is the same picture, and no text is
// rasterised again for it.
TEST(CanvasFirstFrame, LoadedBesideTheRenderersMakingItDrawsWhatItDrawsLoadedBefore) {
    const reeftest::TestFolder folder("reef-ui-first-frame");
    std::vector<std::vector<Uint32>> pictures;
    // Each round has its own runtime, platform and UI system, so nothing rasterised in the first
    // can serve the second.
    for (const bool beside : {false, true}) {
        const std::unique_ptr<engine::Runtime> runtime = reeftest::quietRuntime();
        engine::registerRenderTypes(runtime->types());
        engine::registerUiTypes(runtime->types());
        engine::SdlPlatform platform(*runtime, {.title = "First frame", .width = 540, .height = 960, .sound = false, .rendererLater = true});
        engine::UiSystem ui(*runtime);
        std::thread::id loadedOn;
        const auto load = [&] {
            loadedOn = std::this_thread::get_id();
            engine::SceneLoadOptions options;
            options.assetRoot = std::filesystem::path(REEF_SOURCE_DIR) / "assets";
            const auto loaded = engine::loadSceneFile(*runtime, std::filesystem::path(REEF_TEST_DIR) / "scenes/reward_panel.json", options);
            // Thrown, since a fatal assertion inside the lambda would only return from the lambda
            // and let the test go on.
            if (!loaded) throw std::runtime_error(loaded.error);
            ui.prepare();
        };
        if (beside) {
            platform.openRenderer(load);
        } else {
            load();
            platform.openRenderer();
        }
        // Without thread support the load runs on the calling thread even when handed to
        // openRenderer, so a different thread is expected only when both conditions hold.
        EXPECT_EQ(loadedOn != std::this_thread::get_id(), beside && engine::kHasThreads);
        const std::filesystem::path file = folder.path() / (beside ? "beside.png" : "before.png");
        // Requested before any frame has run, so the picture is of the very first one.
        platform.requestScreenshot(file);
        platform.run(1);
        ASSERT_TRUE(platform.lastScreenshotSucceeded()) << platform.lastScreenshotError();
        std::vector<engine::Text*> texts;
        runtime->findObjectsOfType(texts);
        int rasterised = 0;
        for (const engine::Text* text : texts) {
            EXPECT_LE(text->rasterCount(), 1) << text->text();
            rasterised += text->rasterCount();
        }
        // With at most one rasterisation per text, a sum of 3 means at least three different texts
        // were drawn, which rules out passing with empty counts.
        EXPECT_GE(rasterised, 3) << "the panel's title, body and button label";

        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(file.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(shot) << IMG_GetError();
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                                                                     SDL_FreeSurface);
        const auto* pixels = static_cast<const Uint32*>(picture->pixels);
        // Copies whole rows by pitch, so any row padding would be copied too. The size check after
        // the loop shows there is none: 540 * 960 = 518400 pixels.
        pictures.emplace_back(pixels, pixels + std::ptrdiff_t(picture->pitch / 4) * picture->h);
    }
    ASSERT_EQ(pictures[0].size(), std::size_t(540) * 960);
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the same picture";
}

}  // namespace
