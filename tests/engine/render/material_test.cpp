#include <cmath>
#include <string_view>

#include "engine/render/material_catalog.hpp"
#include "engine/render/material_renderer.hpp"
#include "engine/render/radial_ring.hpp"
#include "render_fixture.hpp"

namespace reeftest {
namespace {

using engine::Material;

TEST(MaterialProperties, IdsAreStablePerNameAndValuesReadBack) {
    engine::MaterialCatalog catalog;
    const int fill = catalog.propertyId("_Fill");
    EXPECT_EQ(catalog.propertyId("_Fill"), fill);
    EXPECT_NE(catalog.propertyId("_Rotate"), fill);

    Material m;
    EXPECT_FALSE(m.hasProperty(fill));
    EXPECT_EQ(m.getFloat(fill), 0.0f);
    m.setFloat(fill, 0.75f);
    EXPECT_EQ(m.getFloat(fill), 0.75f);
    const int reverse = catalog.propertyId("_Reverse");
    m.setInt(reverse, 1);
    EXPECT_EQ(m.getInt(reverse), 1);
    EXPECT_EQ(m.getFloat(reverse), 1.0f);
    const int color = catalog.propertyId("_Color");
    m.setVector(color, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m.getVector(color), (engine::Float4{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(MaterialProperties, OnlyKnownProceduresAreFound) {
    const engine::MaterialCatalog catalog;
    EXPECT_EQ(catalog.findProcedure("NoSuchProcedure"), nullptr);
    EXPECT_NE(catalog.findProcedure(engine::kRadialRingProcedure), nullptr);
}

// The game and the ghost's game run side by side: what one runtime's materials ask for leaves the
// other's numbering and procedures alone.
TEST(MaterialProperties, EachRuntimeNumbersItsOwnNames) {
    const auto game = quietRuntime(), ghost = quietRuntime();
    engine::MaterialCatalog& ours = engine::MaterialCatalog::of(*game);
    engine::MaterialCatalog& theirs = engine::MaterialCatalog::of(*ghost);
    ASSERT_NE(&ours, &theirs);
    EXPECT_EQ(&engine::MaterialCatalog::of(*game), &ours) << "one per runtime";
    const int glow = ours.propertyId("_Glow");
    EXPECT_EQ(theirs.propertyId("_Shine"), glow) << "the next free number in each";
    EXPECT_NE(theirs.propertyId("_Glow"), glow);
    EXPECT_NE(ours.findProcedure(engine::kRadialRingProcedure), theirs.findProcedure(engine::kRadialRingProcedure));
}

class RadialRingTest : public RenderTest {
protected:
    RadialRingTest() {
        // A red ring two units across at the origin: outer radius 96 pixels, inner 72.
        ring->setVector(id("_Color"), {1, 0, 0, 1});
        auto& r = object("Ring").addComponent<engine::MaterialRenderer>();
        r.setMaterial(ring);
        r.setSize({2, 2});
    }
    int id(std::string_view name) { return engine::MaterialCatalog::of(runtime()).propertyId(name); }
    // Red of the ring's middle at `degrees` counter-clockwise from the right.
    int redAt(float degrees) {
        const float a = degrees * engine::kDegToRad;
        return pixel(int(std::lround(270 + 84 * std::cos(a))), int(std::lround(480 - 84 * std::sin(a)))).r;
    }
    std::shared_ptr<Material> ring =
        std::make_shared<Material>(engine::MaterialCatalog::of(runtime()).findProcedure(engine::kRadialRingProcedure));
};

TEST_F(RadialRingTest, FillRotateAndReverseChooseTheLitArc) {
    struct Case {
        float fill, rotate;
        int reverse;
        float lit, dark;  // angles in degrees where the arc is, and is not
    };
    const Case cases[] = {
        {0.25f, 0, 0, -45, 45},                  // a quarter, clockwise from the right
        {0.25f, 0, 1, 45, -45},                  // reversed: counter-clockwise
        {0.25f, float(M_PI) / 2, 0, 45, 135},    // started at the top
        {0.75f, 0, 0, 180, 45},                  // three quarters
        {0, 0, 0, 1000, -45},                    // empty: nothing lit (1000 is never checked lit)
    };
    for (const Case& c : cases) {
        ring->setFloat(id("_Fill"), c.fill);
        ring->setFloat(id("_Rotate"), c.rotate);
        ring->setInt(id("_Reverse"), c.reverse);
        frames(1);
        if (c.fill > 0) {
            EXPECT_GT(redAt(c.lit), 250) << "fill " << c.fill << " reverse " << c.reverse;
        }
        // The unlit part shows only the faint track.
        EXPECT_LT(redAt(c.dark), 100) << "fill " << c.fill << " reverse " << c.reverse;
        EXPECT_GT(redAt(c.dark), 20) << "the track is drawn";
    }
    // Outside the ring's band nothing is drawn.
    EXPECT_EQ(pixel(270, 480).r, 0);
    EXPECT_EQ(pixel(270 + 100, 480).r, 0);
}

}  // namespace
}  // namespace reeftest
