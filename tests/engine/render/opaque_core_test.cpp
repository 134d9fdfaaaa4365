/*
 * Checks engine::opaqueCore on small pictures whose largest opaque rectangle can be read off by
 * eye. Rows of characters become a 32-bit surface, and the rectangle found in it must match the
 * expected one in position and size. A surface with no alpha channel must count as opaque in full.
 */
#include "engine/render/opaque_core.hpp"

#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace reeftest {
namespace {

// Pictures drawn as rows of characters: '#' opaque, '+' half see-through, '.' clear.
SDL_Surface* picture(std::initializer_list<const char*> rows) {
    // The first row sets the width, so the list must not be empty and no later row may be shorter.
    // The caller frees the returned surface.
    const int height = int(rows.size()), width = int(std::string(*rows.begin()).size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    int y = 0;
    for (const char* row : rows) {
        auto* out = static_cast<Uint8*>(s->pixels) + y++ * s->pitch;
        for (int x = 0; x < width; ++x) {
            const Uint8 alpha = row[x] == '#' ? 255 : row[x] == '+' ? 128 : 0;
            const Uint8 p[4] = {200, 100, 50, alpha};
            std::copy(p, p + 4, out + 4 * x);
        }
    }
    return s;
}

TEST(OpaqueCore, IsTheLargestRectangleOfOpaquePixels) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> rows;
        SDL_Rect core;
    };
    // Area decides: the shaft's 2 x 6 = 12 pixels beat the cap's 4 x 2 = 8, and the notched
    // picture's lower 8 x 2 = 16 beat the 4 x 3 = 12 left of the notch.
    const Case cases[] = {
        {"all opaque", {"###", "###"}, {0, 0, 3, 2}},
        {"nothing opaque", {"+.+", ".+."}, {0, 0, 0, 0}},
        {"a shaft under a rounded cap", {".++++.", "+####+", "+####+", ".+##+.", ".+##+.", ".+##+.", ".+##+."}, {2, 1, 2, 6}},
        {"a wide band beats a tall thin one", {"#.....", "#.....", "######", "######", "#....."}, {0, 2, 6, 2}},
        {"a notch splits the best", {"####.###", "########", "########"}, {0, 1, 8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = picture(c.rows);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        const SDL_Rect core = engine::opaqueCore(s);
        EXPECT_EQ(core.x, c.core.x);
        EXPECT_EQ(core.y, c.core.y);
        EXPECT_EQ(core.w, c.core.w);
        EXPECT_EQ(core.h, c.core.h);
        SDL_FreeSurface(s);
    }
}

TEST(OpaqueCore, ASurfaceWithoutAlphaIsOpaqueThroughout) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    const SDL_Rect core = engine::opaqueCore(s);
    EXPECT_EQ(core.w * core.h, 35);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace reeftest
