/*
 * Checks what a draw list does with the draws recorded into it: which it keeps, which pixels it
 * skips, how textures are sampled and when a picture is due. Each frame runs from begin() through
 * the recorded draws to finish(), with replay() in between when it is to reach the renderer. Some
 * tests record a second frame and ask changed() whether it differs from the one before, so a
 * dropped draw shows up without reading a pixel. The last test compares the pixels themselves,
 * read from the platform's picture surface.
 */
#include <SDL_render.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/opaque_core.hpp"
#include "render_fixture.hpp"

namespace reeftest {
namespace {

// A 4 × 4 texture drawn in each way a frame draws, and the sampling it is left with.
TEST_F(RenderTest, ATextureIsSmoothedOnlyWhereItIsScaledOrTurned) {
    engine::DrawList& list = *platform.screen().drawList();
    // The texels are never written, because only the texture's scale mode is read back, not what
    // it paints.
    SDL_Texture* texture = SDL_CreateTexture(list.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    // Texture coordinates run from 0 to 1 over the whole 4 × 4 texture, so a quad of 4 × 4 shows
    // one texel per pixel and any other size scales it.
    const auto quad = [](float x, float y, float w, float h, float turn) {
        // Corners around the quad's first one, turned by `turn` radians.
        const float c = std::cos(turn), s = std::sin(turn);
        const float xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h}, us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        std::array<SDL_Vertex, 4> v{};
        // A plain rotation of each corner offset, then a shift to (x, y). With turn 0 the cosine
        // is 1 and the sine 0, which leaves an upright rectangle.
        for (int i = 0; i < 4; ++i) v[i] = {{x + xs[i] * c - ys[i] * s, y + xs[i] * s + ys[i] * c}, {255, 255, 255, 255}, {us[i], vs[i]}};
        return v;
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* what;
        bool mesh;
        SDL_FRect area;
        float turn;
        SDL_ScaleMode sampled;
    };
    // The cases share one texture, so their order counts: the unscaled copy after the one of 3 × 4
    // passes only if replaying sets the mode back to nearest, not merely to linear when needed.
    const Case cases[] = {
        {"a copy at its own size, between pixels", false, {10.5f, 20.25f, 4, 4}, 0, SDL_ScaleModeNearest},
        {"a copy twice its size", false, {10, 20, 8, 8}, 0, SDL_ScaleModeLinear},
        {"a copy one pixel narrower", false, {10, 20, 3, 4}, 0, SDL_ScaleModeLinear},
        {"a copy at its own size again", false, {0, 0, 4, 4}, 0, SDL_ScaleModeNearest},
        {"triangles at its own size", true, {30.5f, 40, 4, 4}, 0, SDL_ScaleModeNearest},
        {"triangles turned", true, {30, 40, 4, 4}, 0.5f, SDL_ScaleModeLinear},
        {"triangles stretched", true, {30, 40, 4, 9}, 0, SDL_ScaleModeLinear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.begin();
        if (c.mesh) {
            const auto v = quad(c.area.x, c.area.y, c.area.w, c.area.h, c.turn);
            list.geometry(texture, v.data(), 4, kQuad, 6);
        } else {
            list.copy(texture, c.area, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
        }
        list.replay();
        list.finish();
        SDL_ScaleMode mode{};
        // Nearest is the zero value that mode starts with, so a failed query must stop the test or
        // it could pass for a nearest result.
        ASSERT_EQ(SDL_GetTextureScaleMode(texture, &mode), 0);
        EXPECT_EQ(mode, c.sampled);
    }
    SDL_DestroyTexture(texture);
}

// A frame asking for pictures two frames apart: an animation every frame shows every other one,
// and a change after a still spell shows at once.
TEST_F(RenderTest, PicturesSpacedApartShowEveryOtherChangedFrameAndAChangeAfterARestAtOnce) {
    engine::DrawList& list = *platform.screen().drawList();
    struct Frame {
        bool changes;
        bool shown;
    };
    // Shown frames are 0, 2 and 4, each two after the last. Frames 5 to 7 repeat frame 4 and have
    // nothing new to show. Frame 8 changes four frames after the last picture, so it is due at
    // once, and frame 9 follows too closely.
    const Frame frames[] = {{true, true},   {true, false}, {true, true},   {true, false}, {true, true},
                            {false, false}, {false, false}, {false, false}, {true, true},  {true, false}};
    Uint8 shade = 0;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        // The shade is the only thing that differs between frames, so leaving it alone makes the
        // recorded frame equal to the previous one.
        if (frames[i].changes) ++shade;
        list.begin();
        list.spacePictures(2);
        list.fill({0, 0, 10, 10}, {shade, 0, 0, 255}, SDL_BLENDMODE_NONE);
        const bool due = list.due();
        EXPECT_EQ(due, frames[i].shown);
        // A frame that is not due is recorded and finished like the others, only not replayed.
        if (due) list.replay();
        list.finish();
    }
}

// A frame that ends under something painting every pixel opaquely is only that: what it hides is
// left out (the frame equals one drawing the cover alone); anything less keeps it.
TEST_F(RenderTest, WhatAnOpaqueCoverOfTheWholeFrameHidesIsLeftOut) {
    engine::DrawList& list = *platform.screen().drawList();
    SDL_Texture* texture = SDL_CreateTexture(list.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    const SDL_FRect frame{0, 0, 540, 960};
    const SDL_Color blue{0, 0, 255, 255};
    // hides tells whether the red fill recorded before the cover is expected to be dropped.
    struct Case {
        const char* what;
        std::function<void()> cover;
        bool hides;
    };
    const Case cases[] = {
        {"a clear", [&] { list.clear(blue); }, true},
        {"an opaque fill", [&] { list.fill(frame, blue, SDL_BLENDMODE_NONE); }, true},
        {"a blended fill of full alpha", [&] { list.fill(frame, blue, SDL_BLENDMODE_BLEND); }, true},
        {"a fill beyond the frame", [&] { list.fill({-5, -5, 550, 970}, blue, SDL_BLENDMODE_NONE); }, true},
        {"an opaque copy", [&] { list.copy(texture, frame, {255, 255, 255, 255}, SDL_BLENDMODE_NONE); }, true},
        {"a translucent fill", [&] { list.fill(frame, {0, 0, 255, 128}, SDL_BLENDMODE_BLEND); }, false},
        {"an added fill", [&] { list.fill(frame, blue, SDL_BLENDMODE_ADD); }, false},
        {"a blended copy", [&] { list.copy(texture, frame, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND); }, false},
        {"a fill a pixel short", [&] { list.fill({0, 0, 540, 959}, blue, SDL_BLENDMODE_NONE); }, false},
        {"a fill under a clip",
         [&] {
             // The clip spans the whole frame, so the fill still reaches every pixel, yet a
             // clipped draw is not expected to count as a cover.
             const SDL_Rect clip{0, 0, 540, 960};
             list.setClip(&clip);
             list.fill(frame, blue, SDL_BLENDMODE_NONE);
             list.setClip(nullptr);
         },
         false},
        {"triangles over the frame",
         [&] {
             // These triangles also paint the whole frame in opaque blue; the expectation is that
             // geometry does not count as a cover, whatever its shape.
             const SDL_Vertex v[4] = {{{0, 0}, blue, {}}, {{540, 0}, blue, {}}, {{540, 960}, blue, {}}, {{0, 960}, blue, {}}};
             static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
             list.geometry(nullptr, v, 4, kQuad, 6, SDL_BLENDMODE_NONE);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.begin();
        // Red beneath the cover is the one difference between the two frames of a case.
        list.fill(frame, {255, 0, 0, 255}, SDL_BLENDMODE_NONE);
        c.cover();
        list.replay();
        list.finish();
        // The second frame holds the cover alone. If the first dropped its red fill the two are
        // equal and changed() is false; if it kept the fill, they differ.
        list.begin();
        c.cover();
        EXPECT_EQ(list.changed(), !c.hides) << "the frame shown holds what is beneath the cover, or not";
        list.finish();
    }
    SDL_DestroyTexture(texture);
}

// A draw that lands on no pixel, wholly beyond an edge of the frame or of its clip, is no part of
// the frame (one that differs from an empty frame only by it is the same); one that reaches a pixel is.
TEST_F(RenderTest, ADrawThatLandsOnNoPixelIsLeftOut) {
    engine::DrawList& list = *platform.screen().drawList();
    SDL_Texture* texture = SDL_CreateTexture(list.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    const SDL_Color white{255, 255, 255, 255};
    // A right triangle with legs of 20 from its corner (x, y): at x = -30 it ends at -10, outside
    // the frame, and at x = -10 it reaches 10, inside it.
    const auto triangle = [&](float x, float y) {
        const SDL_Vertex v[3] = {{{x, y}, white, {}}, {{x + 20, y}, white, {}}, {{x, y + 20}, white, {}}};
        list.geometry(nullptr, v, 3, nullptr, 0);
    };
    // Covers x and y from 100 up to but not including 300, so a fill starting at x = 300 lies just
    // outside.
    const SDL_Rect clip{100, 100, 200, 200};
    struct Case {
        const char* what;
        bool clipped;
        std::function<void()> draw;
        bool drawn;
    };
    // Edges are tested to the pixel: a copy 60 high at y = -60 ends at 0 and touches no row, while
    // at y = -59 it reaches row 0.
    const Case cases[] = {
        {"a copy beyond the right edge", false, [&] { list.copy(texture, {540, 10, 50, 50}, white, SDL_BLENDMODE_BLEND); }, false},
        {"a copy above the top", false, [&] { list.copy(texture, {10, -60, 50, 60}, white, SDL_BLENDMODE_BLEND); }, false},
        {"a copy reaching in by a pixel", false, [&] { list.copy(texture, {10, -59, 50, 60}, white, SDL_BLENDMODE_BLEND); }, true},
        {"a fill below the bottom", false, [&] { list.fill({0, 960, 540, 40}, white, SDL_BLENDMODE_NONE); }, false},
        {"a fill of no width", false, [&] { list.fill({10, 10, 0, 40}, white, SDL_BLENDMODE_NONE); }, false},
        {"triangles left of the frame", false, [&] { triangle(-30, 100); }, false},
        {"triangles across its left edge", false, [&] { triangle(-10, 100); }, true},
        {"a fill beside the clip", true, [&] { list.fill({300, 100, 50, 50}, white, SDL_BLENDMODE_NONE); }, false},
        {"triangles inside the clip", true, [&] { triangle(150, 150); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.begin();
        if (c.clipped) list.setClip(&clip);
        c.draw();
        list.replay();
        list.finish();
        list.begin();
        // The empty frame gets the same clip as the first, so that the draw is the only thing that
        // can make them differ.
        if (c.clipped) list.setClip(&clip);
        EXPECT_EQ(list.changed(), c.drawn);
        list.finish();
    }
    SDL_DestroyTexture(texture);
}

// A picture with a pattern that shows any texel out of place, `alpha(x, y)` see-through.
SDL_Texture* patterned(SDL_Renderer* renderer, int width, int height, const std::function<Uint8(int, int)>& alpha,
                       SDL_Rect* core = nullptr) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since a surface's rows may be longer than width × 4 bytes.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            const Uint8 p[4] = {Uint8(x * 7), Uint8(y * 5), Uint8((x ^ y) * 3), alpha(x, y)};
            std::memcpy(row + 4 * x, p, 4);
        }
    }
    // Has to be measured here, while the surface with its alpha values still exists.
    if (core) *core = engine::opaqueCore(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// A sprite's opaque middle hides the backdrop drawn before it: the backdrop is drawn around it
// and the picture is the very one drawn with nothing left out. Only where the middle really paints
// every pixel it covers (shown texel for pixel, at full alpha, blended or not) is anything left out.
TEST_F(RenderTest, WhatACopysOpaqueTexelsHideIsLeftOutAndThePictureStaysTheSame) {
    engine::DrawList& list = *platform.screen().drawList();
    SDL_Surface* target = platform.picture()->surface();
    SDL_Texture* backdrop = patterned(list.renderer(), 300, 300, [](int, int) { return Uint8(255); });
    // Clear margins, a see-through cap, and an opaque shaft from texel (5, 15), 80 × 100.
    SDL_Rect core{};
    SDL_Texture* pillar = patterned(list.renderer(), 100, 120, [](int x, int y) {
        // Alpha 255 is left for x from 5 to 84 and y from 15 to 114, which gives the 80 × 100
        // core.
        return Uint8(x < 5 || x >= 85 || y >= 115 ? 0 : y < 15 ? 128 : 255);
    }, &core);
    ASSERT_TRUE(backdrop && pillar) << SDL_GetError();
    SDL_SetTextureBlendMode(pillar, SDL_BLENDMODE_BLEND);
    // The expected counts below are worked out from this rectangle, so it is checked first.
    EXPECT_TRUE(core.x == 5 && core.y == 15 && core.w == 80 && core.h == 100);
    const SDL_Color white{255, 255, 255, 255};
    // hidden is the number of backdrop pixels expected to be left out when the pillar's opaque
    // core is given.
    struct Case {
        const char* what;
        SDL_FRect backdrop, pillar;
        SDL_Color tint;
        SDL_BlendMode blend;
        SDL_RendererFlip flip;
        const SDL_Rect* clip;
        double hidden;
    };
    const SDL_Rect clip{0, 0, 125, 300};
    // The shaft starts 5 right and 15 below the pillar's corner. At (50.5, 40.25) it spans x 55.5
    // to 135.5 and y 55.25 to 155.25, so 79 × 99 pixels lie wholly under it. At (250, 250) it
    // starts at (255, 265) and the backdrop ends at 300, leaving 45 × 35. The clip ends at x =
    // 125, leaving 70 of the 80 columns from 55. Mirroring keeps the count but moves the shaft to
    // (65, 45), so a wrong place shows in the picture.
    const Case cases[] = {
        {"upright on whole pixels", {0, 0, 300, 300}, {50, 40, 100, 120}, white, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE, nullptr, 8000},
        {"between pixels: the pixels wholly over the shaft", {0, 0, 300, 300}, {50.5f, 40.25f, 100, 120}, white,
         SDL_BLENDMODE_BLEND, SDL_FLIP_NONE, nullptr, 79 * 99},
        {"mirrored both ways", {0, 0, 300, 300}, {50, 40, 100, 120}, white, SDL_BLENDMODE_BLEND,
         SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), nullptr, 8000},
        {"reaching past the backdrop", {0, 0, 300, 300}, {250, 250, 100, 120}, white, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE,
         nullptr, 45 * 35},
        {"clipped: only what the clip lets it paint", {0, 0, 300, 300}, {50, 40, 100, 120}, white, SDL_BLENDMODE_BLEND,
         SDL_FLIP_NONE, &clip, 70 * 100},
        {"scaled, so smoothed", {0, 0, 300, 300}, {50, 40, 200, 240}, white, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE, nullptr, 0},
        {"faded", {0, 0, 300, 300}, {50, 40, 100, 120}, {255, 255, 255, 200}, SDL_BLENDMODE_BLEND, SDL_FLIP_NONE, nullptr, 0},
        {"added", {0, 0, 300, 300}, {50, 40, 100, 120}, white, SDL_BLENDMODE_ADD, SDL_FLIP_NONE, nullptr, 0},
        {"over a backdrop between pixels", {0.5f, 0, 300, 300}, {50, 40, 100, 120}, white, SDL_BLENDMODE_BLEND,
         SDL_FLIP_NONE, nullptr, 0},
    };
    // Repaints the target before every drawing; otherwise the same picture left from the previous
    // call would fill any hole. Returns a copy of the pixels, because the next call overwrites
    // them.
    const auto draw = [&](const Case& c, const SDL_Rect* opaqueTexels) {
        // What a wrongly left out pixel would show.
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 0, 255, 255));
        list.begin();
        list.setClip(c.clip);
        list.copy(backdrop, c.backdrop, white, SDL_BLENDMODE_NONE);
        list.copy(pillar, c.pillar, c.tint, c.blend, c.flip, opaqueTexels);
        list.replay();
        list.finish();
        return std::vector<Uint8>(static_cast<Uint8*>(target->pixels), static_cast<Uint8*>(target->pixels) + target->pitch * target->h);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without opaque texels the list is given no core to hide anything with, so this is the
        // reference picture and its count must be 0.
        const std::vector<Uint8> whole = draw(c, nullptr);
        EXPECT_EQ(list.hiddenPixels(), 0);
        EXPECT_TRUE(draw(c, &core) == whole) << "the picture differs from the one drawn whole";
        // The count is checked beside the picture because equal pixels alone would also result
        // from leaving nothing out.
        EXPECT_EQ(list.hiddenPixels(), c.hidden);
    }
    SDL_DestroyTexture(pillar);
    SDL_DestroyTexture(backdrop);
}

}  // namespace
}  // namespace reeftest
