#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/render/svg_size.hpp"
#include "engine/render/world_renderer.hpp"
#include "render_fixture.hpp"

namespace reeftest {
namespace {

const std::filesystem::path kSprites = std::filesystem::path(REEF_SOURCE_DIR) / "assets/sprites";

class SpriteTest : public RenderTest {};

TEST_F(SpriteTest, VectorArtIsRasterisedOnlyWhenItsDrawnSizeChanges) {
    auto sprite = engine::Sprite::fromSvg(squareSvg("#ff0000"));
    engine::SpriteRenderer& r = spriteAt({0, 0}, sprite);
    struct Step {
        float scale;
        int rasterisations;  // in total, after three frames at that scale
    };
    // Sizes drawn before stay cached, so going back to one costs nothing.
    for (const Step s : {Step{1, 1}, Step{2, 2}, Step{2, 2}, Step{1, 2}, Step{0.5f, 3}}) {
        r.transform().setLocalScale({s.scale, s.scale, 1});
        frames(3);
        EXPECT_EQ(sprite->rasterCount(), s.rasterisations) << "scale " << s.scale;
    }
}

// The platform has the first frame's art rasterised ahead, on other threads, while its GPU driver
// starts: the draw takes that raster up when it is drawn at that size, and rasterises anew when
// something changed the size in between.
TEST_F(SpriteTest, ArtPreparedAheadIsTakenUpByTheDrawAtItsSize) {
    struct Case {
        float scaleAfterPreparing;
        int rasterisations;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}}) {
        auto sprite = engine::Sprite::fromSvg(squareSvg("#ff0000"));
        engine::SpriteRenderer& r = spriteAt({0, 0}, sprite);
        engine::WorldRenderer(runtime()).prepare(platform.screen());
        r.transform().setLocalScale({c.scaleAfterPreparing, c.scaleAfterPreparing, 1});
        frames(1);
        EXPECT_EQ(sprite->rasterCount(), c.rasterisations) << "scale " << c.scaleAfterPreparing;
        // A 1-unit square is 96 pixels across, around the origin at (270, 480).
        const int inside = int(45 * c.scaleAfterPreparing);
        EXPECT_EQ(pixel(270 + inside, 480 - inside).r, 255) << "scale " << c.scaleAfterPreparing;
        EXPECT_EQ(pixel(270 + inside + 8, 480).r, 0) << "scale " << c.scaleAfterPreparing;
        runtime().destroy(r.gameObject());
        frames(1);
    }
}

// The game and the ghost's game may draw one sprite, each through its own platform's draw list:
// each list gets a texture of its own, and a list that goes takes only its own along.
TEST_F(SpriteTest, EachDrawListKeepsItsOwnTexturesOfASharedSprite) {
    auto sprite = engine::Sprite::fromSvg(squareSvg("#ff0000"));
    spriteAt({0, 0}, sprite);
    frames(1);
    ASSERT_EQ(sprite->rasterCount(), 1);

    const auto ghost = quietRuntime();
    engine::Scene& ghostScene = ghost->createScene("Ghost");
    ghost->startScene(ghostScene);
    ghostScene.createObject("Camera").addComponent<engine::Camera>();
    ghostScene.createObject("Sprite").addComponent<engine::SpriteRenderer>().setSprite(sprite);
    for (int list = 1; list <= 2; ++list) {
        engine::HeadlessPlatform drawn(*ghost, {540, 960, true});
        ghost->runFrames(1);
        EXPECT_EQ(sprite->rasterCount(), 1 + list) << "list " << list << " has a texture of its own";
        EXPECT_EQ(drawn.picture()->pixel(270, 480).r, 255) << "list " << list;
    }
    frames(3);
    EXPECT_EQ(sprite->rasterCount(), 3) << "the game's texture stayed";
    EXPECT_EQ(pixel(270, 480).r, 255);
}

TEST_F(SpriteTest, SpriteCoversItsSizeAroundThePivot) {
    struct Case {
        engine::Vec2 pivot;
        int insideX, insideY;    // a pixel the square must cover
        int outsideX, outsideY;  // and one it must not
    };
    // A 1-unit square is 96 pixels; the origin is at (270, 480).
    const Case cases[] = {
        {{0.5f, 0.5f}, 270 + 45, 480 - 45, 270 + 52, 480},
        {{0, 0}, 270 + 90, 480 - 90, 270 - 5, 480 + 5},
        {{1, 1}, 270 - 90, 480 + 90, 270 + 5, 480 - 5},
    };
    for (const Case& c : cases) {
        engine::SpriteRenderer& r = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000"), 100, c.pivot));
        frames(1);
        EXPECT_GT(pixel(c.insideX, c.insideY).r, 250) << "pivot " << c.pivot.x << "," << c.pivot.y;
        EXPECT_EQ(pixel(c.outsideX, c.outsideY).r, 0) << "pivot " << c.pivot.x << "," << c.pivot.y;
        runtime().destroy(r.gameObject());
    }
}

TEST_F(SpriteTest, PngKeepsItsPixelsAndScalesWithPixelsPerUnit) {
    auto sprite = engine::Sprite::load(kSprites / "sand_sparkle.png", 50);
    SDL_Surface* file = IMG_Load((kSprites / "sand_sparkle.png").string().c_str());
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(sprite->isVector());
    EXPECT_EQ(sprite->pixelSize().x, float(file->w));
    EXPECT_FLOAT_EQ(sprite->extents().y, float(file->h) / 50 / 2);
    SDL_FreeSurface(file);
    spriteAt({0, 0}, sprite);
    frames(2);
    EXPECT_EQ(sprite->rasterCount(), 0);
    EXPECT_EQ(platform.world().drawnLastFrame(), 1);
}

TEST_F(SpriteTest, CommittedArtLoads) {
    for (const char* name : {"fish_alive.svg", "coral_pillar.svg", "background.svg", "sand_sparkle.png"}) {
        auto sprite = engine::Sprite::load(kSprites / name);
        EXPECT_GT(sprite->pixelSize().x, 0) << name;
        EXPECT_GT(sprite->pixelSize().y, 0) << name;
    }
}

TEST_F(SpriteTest, MissingFileNamesTheFile) {
    try {
        engine::Sprite::load(kSprites / "no_such_art.svg");
        FAIL() << "loaded a file that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_art.svg"), std::string::npos) << e.what();
    }
}

// Art with a see-through margin round an opaque middle, over an opaque backdrop: the backdrop is not
// drawn under the middle (the list leaves those pixels out), and the picture shows the art over it.
TEST_F(SpriteTest, AnUprightSpritesOpaqueMiddleHidesTheBackdropBeneathIt) {
    spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ff0000")), 0).transform().setLocalScale({12, 12, 1});
    engine::SpriteRenderer& framed = spriteAt({0, 0}, engine::Sprite::fromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect x="10" y="10" width="80" height="80" fill="#0000ff"/></svg>)"), 1);
    // Once the backdrop is known to be opaque, the camera's colour is not painted under it at all.
    frames(2);
    const double middle = platform.screen().drawList()->hiddenPixels();
    EXPECT_GT(middle, 70 * 70) << "a 1-unit sprite is 96 pixels across, its middle 77";
    EXPECT_LE(middle, 78 * 78);
    EXPECT_GT(pixel(270, 480).b, 250);
    EXPECT_EQ(pixel(270, 480).r, 0);
    EXPECT_GT(pixel(270 + 45, 480).r, 250) << "the margin shows the backdrop";
    // Turned, it hides nothing it does not wholly cover: nothing is left out.
    framed.transform().setLocalEulerAngles({0, 0, 30});
    frames(1);
    EXPECT_EQ(platform.screen().drawList()->hiddenPixels(), 0);
    EXPECT_GT(pixel(270, 480).b, 250);
}

// Tall art rasterised with its shape kept comes out a pixel shorter than asked (115 pixels across
// make 766.7 down, asked 768): it is drawn at its own size, sharp, not stretched and smoothed.
TEST_F(SpriteTest, ArtAPixelShortOfTheAskedSizeIsDrawnSharpAtItsOwnSize) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="800">)";
    for (int y = 0; y < 800; y += 20) svg += "<rect y=\"" + std::to_string(y) + R"(" width="120" height="10" fill="#ff0000"/>)";
    spriteAt({0, 0}, engine::Sprite::fromSvg(svg + "</svg>"));
    frames(1);
    int smoothed = 0;
    for (int y = 480 - 300; y < 480 + 300; ++y) {
        const SDL_Color c = pixel(270, y);
        smoothed += c.r != 0 && c.r != 255;
    }
    EXPECT_LT(smoothed, 60) << "only the stripes' own edges mix";
}

TEST_F(SpriteTest, TintFlipAndSortingOrder) {
    // Two halves: left red, right blue, so a flip shows.
    auto halves = engine::Sprite::fromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
    engine::SpriteRenderer& r = spriteAt({0, 0}, halves, 1);
    frames(1);
    EXPECT_GT(pixel(250, 480).r, 250);
    r.setFlipX(true);
    frames(1);
    EXPECT_GT(pixel(250, 480).b, 250);
    EXPECT_EQ(pixel(250, 480).r, 0);

    r.setFlipX(false);
    r.setColor({0, 1, 1, 1});  // tint away the red
    frames(1);
    EXPECT_EQ(pixel(250, 480).r, 0);

    // A white square drawn at a lower order stays under; raised above, it covers.
    engine::SpriteRenderer& white = spriteAt({0, 0}, engine::Sprite::fromSvg(squareSvg("#ffffff")), 0);
    frames(1);
    EXPECT_GT(pixel(290, 480).b, 250);
    EXPECT_EQ(pixel(290, 480).g, 0);
    white.setSortingOrder(2);
    frames(1);
    EXPECT_GT(pixel(290, 480).g, 250);
}

}  // namespace
}  // namespace reeftest

namespace reeftest {
namespace {

TEST_F(SpriteTest, MirroredAndTurnedSpritesLandAsTheyWouldOnPaper) {
    // Left half red, top right blue, bottom right green: every mirroring and quarter turn differs.
    auto art = engine::Sprite::fromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="50" fill="#0000ff"/>)"
        R"(<rect x="50" y="50" width="50" height="50" fill="#00ff00"/></svg>)");
    struct Case {
        float degrees;  // counter-clockwise, as the world turns
        bool flipX, flipY;
        engine::Color tint;
        const char* quarters;  // top left, top right, bottom left, bottom right: r, g, b or k (black)
    };
    const engine::Color white = engine::Color::white(), cyan{0, 1, 1, 1};
    const Case cases[] = {
        {0, false, false, white, "rbrg"},
        {0, true, false, white, "brgr"},
        {0, false, true, white, "rgrb"},
        {90, false, false, white, "bgrr"},
        {90, true, false, white, "rrbg"},
        {180, false, true, white, "brgr"},
        {-90, false, false, cyan, "kkgb"},
    };
    engine::SpriteRenderer& r = spriteAt({0, 0}, art);
    auto colourAt = [this](int x, int y) {
        const SDL_Color c = pixel(x, y);
        if (c.r > 200 && c.g < 50 && c.b < 50) return 'r';
        if (c.g > 200 && c.r < 50 && c.b < 50) return 'g';
        if (c.b > 200 && c.r < 50 && c.g < 50) return 'b';
        if (c.r < 50 && c.g < 50 && c.b < 50) return 'k';
        return '?';
    };
    // A 1-unit square is 96 pixels around the origin at (270, 480).
    for (const Case& c : cases) {
        r.transform().setLocalEulerAngles({0, 0, c.degrees});
        r.setFlipX(c.flipX);
        r.setFlipY(c.flipY);
        r.setColor(c.tint);
        frames(1);
        const std::string seen{colourAt(245, 455), colourAt(295, 455), colourAt(245, 505), colourAt(295, 505)};
        EXPECT_EQ(seen, c.quarters) << c.degrees << " degrees, flip " << c.flipX << c.flipY;
    }
}

TEST(SvgSize, TheDeclaredSizeIsWhatRasterisingAtTheArtsOwnSizeGives) {
    // Every committed piece of art, read both ways.
    int compared = 0;
    for (const char* folder : {"/assets/sprites", "/assets/icons"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(REEF_SOURCE_DIR) + folder)) {
            if (entry.path().extension() != ".svg") continue;
            std::ifstream in(entry.path());
            const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
            SDL_Surface* natural = IMG_LoadSizedSVG_RW(source, 0, 0);
            SDL_RWclose(source);
            ASSERT_NE(natural, nullptr) << entry.path();
            const auto declared = engine::declaredSvgSize(svg);
            ASSERT_TRUE(declared) << entry.path();
            EXPECT_EQ(declared->x, float(natural->w)) << entry.path();
            EXPECT_EQ(declared->y, float(natural->h)) << entry.path();
            SDL_FreeSurface(natural);
            ++compared;
        }
    }
    EXPECT_GT(compared, 5);
}

TEST(SvgSize, ReadsPixelsAndViewBoxesAndLeavesTheRestToTheRasteriser) {
    const std::pair<const char*, std::optional<engine::Vec2>> cases[] = {
        {R"(<svg width="120" height="80.6">)", engine::Vec2{120, 80}},
        {R"(<svg xmlns="x" width = '64px' height='32px' stroke-width="9">)", engine::Vec2{64, 32}},
        {R"(<svg viewBox="0,0 300 150">)", engine::Vec2{300, 150}},
        {R"(<svg stroke-width="3" viewBox="0 0 30 15">)", engine::Vec2{30, 15}},
        {R"(<svg width="50%" height="100">)", std::nullopt},
        {R"(<svg width="2in" height="1in">)", std::nullopt},
        {R"(<svg width="100">)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(<rect width="10" height="10"/>)", std::nullopt},
    };
    for (const auto& [svg, expected] : cases) EXPECT_EQ(engine::declaredSvgSize(svg), expected) << svg;
}

}  // namespace
}  // namespace reeftest
