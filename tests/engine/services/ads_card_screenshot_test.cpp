// The cards drawn for real: a 1080×1920 window with the game's background below the overlay.
// Set REEF_SCREENSHOT_DIR to keep the frames as PNG files (run under xvfb-run for the GL renderer).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ads_fixture.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/services/simulated_card_painter.hpp"
#include "support/test_folder.hpp"

namespace {

using engine::AdKind;
using engine::Vec2;

// The cards' own look for these tests: plain words, one white disc for every sprite, and accents
// the checks below can tell apart from the game's background.
engine::SimulatedCardLook testLook() {
    // The shades are chosen to fit the colour checks. Scaled to 255, the accents run from about
    // (255, 166, 77) to (255, 115, 38), inside isCoral's range, and the star is (255, 204, 51),
    // whose green lies just above it.
    engine::SimulatedCardLook look;
    look.interstitial = {"Sample App", "A sample app's tagline.", "Get it", "disc.svg"};
    look.rewardedVideo = {"Other App", "Another sample app's tagline.", "Install", "disc.svg"};
    look.appOpen = {"Hello again", "A sample app, free this week.", "Tap anywhere to go on", "disc.svg", "disc.svg"};
    look.scenery = look.bubble = look.ratingBadge = look.ratingStar = "disc.svg";
    look.colors.accentTop = {1, 0.65f, 0.3f};
    look.colors.accentBottom = {1, 0.45f, 0.15f};
    look.colors.star = {1, 0.8f, 0.2f};
    return look;
}

struct Pixel {
    int r, g, b;
};

// Game and cards are recorded into one DrawList during a frame and replayed to the renderer at its
// end; capture() then reads the pixels back for the tests to sample. The window has the cards'
// reference size, so layout units serve directly as pixel positions.
class AdsCardScreenshotTest : public reeftest::AdsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("cards", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1080, 1920, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // The game below the cards: its background, drawn before the overlay's painter.
        SDL_RWops* file = SDL_RWFromFile(REEF_SOURCE_DIR "/assets/sprites/background.svg", "rb");
        ASSERT_NE(file, nullptr);
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, 1080, 1920);
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here, before the check that
        // could return early.
        SDL_RWclose(file);
        ASSERT_NE(surface, nullptr);
        background_ = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        list_ = std::make_unique<engine::DrawList>(renderer_);
        // This hook starts each frame's list, so it has to run before the painter adds its card.
        // The tint is read on every frame, which lets a test change the game's picture while a
        // card is up.
        gameHook_ = runtime().addHook(engine::Phase::Draw, engine::hook_order::kDrawWorld, "game background", [this] {
            list_->begin();
            list_->clear({0, 0, 0, 255});
            list_->copy(background_, {0, 0, 1080, 1920}, gameTint_, SDL_BLENDMODE_NONE);
        });
        // The comparison is read once the frame's drawing is recorded and before finish() ends it.
        // The hook itself does not present, because a back buffer's contents are undefined after
        // SDL_RenderPresent and capture() still has to read them.
        drawnHook_ = runtime().addHook(engine::Phase::EndOfFrame, engine::hook_order::kPresent, "drawn", [this] {
            changed_ = list_->changed();
            list_->replay();
            list_->finish();
        });
        // The temporary stream closes at the end of this statement, so the sprite is complete on
        // disk before the painter is given the folder.
        std::ofstream(sprites_.path() / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)";
        engine::AdsOptions options;
        // With no load time, the single frame after initialise() is enough to have each kind ready
        // to show.
        for (auto& k : options.kinds) k.loadSeconds = 0;
        start(options);
        painter_ = std::make_unique<engine::SimulatedCardPainter>(
            runtime(), services().overlay(), ads(), rating(),
            engine::RatingCardTexts{"Enjoying it?", "Tap a star to rate it."}, engine::StoreNoteTexts{}, testLook());
        painter_->setDrawList(list_.get(), sprites_.path());
        ads().initialise();
        frames(1);
    }
    // Runs even when an assertion in SetUp failed, hence the null checks. The painter and both
    // hooks use the list, so they go before it, and the texture goes before the renderer that made
    // it.
    void TearDown() override {
        painter_.reset();
        gameHook_.reset();
        drawnHook_.reset();
        list_.reset();
        if (background_) SDL_DestroyTexture(background_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // Software rendering of a full window is slow, so waits take quarter-second frames.
    void wait(double s) {
        // Four frames make a second, so wait(2.5) runs 10 frames; times are rounded to the nearest
        // quarter second. The step afterwards is 1/60 whatever it was before, so a test that stops
        // the clock must do so after waiting.
        clock().setStep(0.25);
        frames(int(std::lround(s * 4)));
        clock().setStep(1.0 / 60);
    }
    // Runs one frame and keeps what it drew; saved as `name`.png when screenshots are wanted.
    void capture(const char* name) {
        frames(1);
        if (shot_) SDL_FreeSurface(shot_);
        // RGBA32 means the bytes R, G, B, A in memory on either endianness, which at() relies on.
        shot_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot_->pixels, shot_->pitch), 0);
        if (const char* dir = std::getenv("REEF_SCREENSHOT_DIR")) {
            IMG_SavePNG(shot_, (std::string(dir) + "/" + name + ".png").c_str());
        }
    }
    Pixel at(Vec2 p) const {
        // Needs an earlier capture() and a point inside the 1080×1920 picture, as nothing is
        // checked here. Rows are stepped by pitch, which may exceed width × 4; fractions of a
        // pixel are cut off.
        const auto* row = static_cast<const Uint8*>(shot_->pixels) + int(p.y) * shot_->pitch;
        const Uint8* px = row + int(p.x) * 4;
        return {px[0], px[1], px[2]};
    }
    static bool near(Pixel a, Pixel b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static bool isWhite(Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; }
    static bool isCoral(Pixel p) { return p.r > 220 && p.g > 90 && p.g < 200 && p.b < 110; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Surface* shot_ = nullptr;
    reeftest::TestFolder sprites_{"card-sprites"};
    std::unique_ptr<engine::DrawList> list_;
    std::unique_ptr<engine::SimulatedCardPainter> painter_;
    SDL_Color gameTint_{255, 255, 255, 255};
    bool changed_ = false;  // whether the last frame differed from the one before it
    engine::ScopedHandle gameHook_;
    engine::ScopedHandle drawnHook_;
    engine::AdCardLayout ad;
    engine::RatingCardLayout popup;

    ~AdsCardScreenshotTest() override {
        // capture() frees the previous picture before taking another, so at most the last one is
        // left.
        if (shot_) SDL_FreeSurface(shot_);
    }
};

TEST_F(AdsCardScreenshotTest, InterstitialCoversTheGameAndShowsItsCloseButtonLate) {
    capture("game");
    const Pixel gameCorner = at({6, 6});
    ads().showInterstitial({});
    wait(1);
    capture("interstitial_waiting");
    EXPECT_FALSE(near(at({6, 6}), gameCorner)) << "the card must cover the whole window";
    const Vec2 onButtonFace = ad.closeButton.centre() + Vec2{0, -36};
    EXPECT_FALSE(isWhite(at(onButtonFace)));
    // The button must be absent about 1 second after showing and present by about 3.5, so the
    // default close delay has to lie between the two.
    wait(2.5);
    capture("interstitial");
    EXPECT_TRUE(isWhite(at(onButtonFace)));
    EXPECT_TRUE(isCoral(at(ad.callToAction.centre() + Vec2{-250, 0})));
    ads().closeInterstitial();
    capture("after_interstitial");
    EXPECT_TRUE(near(at({6, 6}), gameCorner, 2)) << "nothing is left over the game";
}

// An advertisement hides the whole game: the game's frames may change beneath it, the picture
// does not, while the card itself stands still (no time passes).
TEST_F(AdsCardScreenshotTest, TheGameChangingBeneathACardLeavesThePictureAsItIs) {
    struct Case {
        const char* what;
        std::function<void()> show, close;
        bool hidesTheGame;
    };
    const Case cases[] = {
        {"a rewarded video", [this] { ads().showRewardedVideo({}); }, [this] { ads().skipRewardedVideo(); }, true},
        {"an interstitial", [this] { ads().showInterstitial({}); },
         [this] {
             // Together with the second already waited this makes about 4 seconds, by which time
             // the close button is up.
             wait(3);
             ads().closeInterstitial();
         },
         true},
        {"an app-open card", [this] { ads().showAppOpen(); }, [this] { ads().dismissAppOpen(); }, true},
        {"the rating popup, which dims it", [this] { rating().showNow({}); }, [this] { rating().notNow(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        wait(1);
        clock().setStep(0);
        // The first frame with a stopped clock gives a still picture to compare with; in the next
        // one only the tint differs, so changed_ answers for the tint alone.
        frames(1);
        // Flips red between 255 and 200, so each case sees a real change whichever value the last
        // one left.
        gameTint_ = {gameTint_.r == 255 ? Uint8(200) : Uint8(255), 255, 255, 255};
        frames(1);
        EXPECT_EQ(changed_, !c.hidesTheGame);
        clock().setStep(1.0 / 60);
        c.close();
        frames(1);
        // Stops the loop here, since a card left up would spoil the next case.
        ASSERT_FALSE(services().overlay().showing());
    }
}

TEST_F(AdsCardScreenshotTest, TheStoreButtonShowsWhatTheStoreWouldOpenForAFewSeconds) {
    ads().showRewardedVideo({});
    wait(1);
    const Vec2 noteCorner = ad.storeNote.min + Vec2{40, 40};
    capture("rewarded_before_store");
    const Pixel artwork = at(noteCorner);
    ads().askStore();
    wait(0.5);
    capture("rewarded_store_note");
    const Pixel note = at(noteCorner);
    EXPECT_FALSE(near(note, artwork)) << "a note over the artwork";
    EXPECT_LT(note.r + note.g + note.b, artwork.r + artwork.g + artwork.b) << "dark, under white words";
    // The note must show half a second after the request and be gone about 3 seconds later. The
    // video has moved on meanwhile, so the comparison allows 40 per channel instead of 24.
    wait(3);
    capture("rewarded_store_note_gone");
    EXPECT_TRUE(near(at(noteCorner), artwork, 40)) << "gone again";
}

TEST_F(AdsCardScreenshotTest, RewardedVideoFillsItsProgressBar) {
    ads().showRewardedVideo({});
    // A bar filled in proportion to time passes this point at 30% of the video. It must be
    // unfilled after about 1 second and filled after about 5 with the card still up, so the
    // default length must lie between roughly 5 and 16 seconds.
    const Vec2 thirtyPercent = ad.progressTrack.min + Vec2{ad.progressTrack.size.x * 0.3f, ad.progressTrack.size.y / 2};
    wait(1);
    capture("rewarded_start");
    EXPECT_FALSE(isCoral(at(thirtyPercent)));
    wait(4);
    capture("rewarded_video");
    EXPECT_TRUE(isCoral(at(thirtyPercent)));
}

TEST_F(AdsCardScreenshotTest, RatingPopupDimsTheGameAndShowsFiveStars) {
    capture("game");
    const Pixel gameCorner = at({6, 6});
    rating().showNow({});
    capture("rating_popup");
    const Pixel dimmed = at({6, 6});
    // The margin is on the sum of the channels, about 20 for each, so the background's corner must
    // itself be brighter than 60 in total.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, gameCorner.r + gameCorner.g + gameCorner.b - 60);
    for (int i = 0; i < engine::RatingCardLayout::starCount; ++i) {
        const Pixel star = at(popup.star(i).centre());
        // An untinted white disc would fail on blue, so this also shows that the star colour was
        // applied.
        EXPECT_TRUE(star.r > 220 && star.g > 150 && star.b < 120) << "star " << i;
    }
}

TEST_F(AdsCardScreenshotTest, AppOpenCard) {
    ads().showAppOpen();
    wait(1);
    capture("app_open");
    // Only the card's presence is asserted; the captured frame is there to be looked at.
    EXPECT_TRUE(ads().card().has_value());
}

}  // namespace
