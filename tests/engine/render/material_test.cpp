#include <cmath>

#include "engine/render/material_renderer.hpp"
#include "engine/render/radial_ring.hpp"
#include "render_fixture.hpp"

namespace reeftest {
namespace {

using engine::Material;

TEST(MaterialProperties, IdsAreStablePerNameAndValuesReadBack) {
    const int fill = Material::propertyId("_Fill");
    EXPECT_EQ(Material::propertyId("_Fill"), fill);
    EXPECT_NE(Material::propertyId("_Rotate"), fill);

    Material m;
    EXPECT_FALSE(m.hasProperty(fill));
    EXPECT_EQ(m.getFloat(fill), 0.0f);
    m.setFloat(fill, 0.75f);
    EXPECT_EQ(m.getFloat(fill), 0.75f);
    const int reverse = Material::propertyId("_Reverse");
    m.setInt(reverse, 1);
    EXPECT_EQ(m.getInt(reverse), 1);
    EXPECT_EQ(m.getFloat(reverse), 1.0f);
    const int color = Material::propertyId("_Color");
    m.setVector(color, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m.getVector(color), (engine::Float4{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(MaterialProperties, UnknownProcedureDrawsNothing) {
    Material m("NoSuchProcedure");
    EXPECT_EQ(engine::DrawProcedures::global().find("NoSuchProcedure"), nullptr);
    EXPECT_NE(engine::DrawProcedures::global().find(engine::kRadialRingProcedure), nullptr);
}

class RadialRingTest : public RenderTest {
protected:
    RadialRingTest() {
        // A red ring two units across at the origin: outer radius 96 pixels, inner 72.
        ring->setVector(Material::propertyId("_Color"), {1, 0, 0, 1});
        auto& r = object("Ring").addComponent<engine::MaterialRenderer>();
        r.setMaterial(ring);
        r.setSize({2, 2});
    }
    // Red of the ring's middle at `degrees` counter-clockwise from the right.
    int redAt(float degrees) {
        const float a = degrees * engine::kDegToRad;
        return pixel(int(std::lround(270 + 84 * std::cos(a))), int(std::lround(480 - 84 * std::sin(a)))).r;
    }
    std::shared_ptr<Material> ring = std::make_shared<Material>(std::string(engine::kRadialRingProcedure));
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
        ring->setFloat(Material::propertyId("_Fill"), c.fill);
        ring->setFloat(Material::propertyId("_Rotate"), c.rotate);
        ring->setInt(Material::propertyId("_Reverse"), c.reverse);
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
