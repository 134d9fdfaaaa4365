/*
 * Builds a radial loading indicator from scene text, runs it frame by frame and checks the fill
 * and rotation that reach its material. A test fills in an Indicator, build() loads a scene made
 * from it, and the fixture then reads the material's properties back by name. One parameterized
 * suite crosses four setups with sixteen flag combinations over 10000 frames; the other tests pin
 * the turning points, the reset on disable and the number of wraps. The expected values are
 * counted in steps of a sixtieth of a second, so they hold only while frames(1) advances by that
 * much.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../game_test.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/render/material_renderer.hpp"
#include "game/menus/radial_loading.hpp"

namespace reeftest {
namespace {

using engine::Material;

// The tests override single members with designated initializers, which must follow the order of
// declaration, so reordering members breaks them. With these defaults a frame moves the fill by
// 1/60 and the rotation by 2/60.
struct Indicator {
    float startFill = 0.5f, fillRate = 1, minFill = 0.1f, maxFill = 0.9f;
    float rotationSpeed = 2, minRot = -3.14f, maxRot = 3.14f;
    bool changeFill = true, changeRotation = true, reverseRotation = true, reverseFill = false;
};

// JSON needs the bare words; std::to_string on a bool would give 1 or 0.
std::string flag(bool on) { return on ? "true" : "false"; }

// std::to_string writes six decimals, so 0.1f arrives as 0.100000 and anything finer is lost. Both
// components name the same spinner asset, which is why the fixture can read the indicator's writes
// through the renderer.
std::string indicatorScene(const Indicator& i) {
    return R"({
  "assets": [{"name": "spinner", "kind": "material", "procedure": "RadialRing", "properties": {"_Fill": 0}}],
  "objects": [{"name": "Indicator", "components": [
    {"type": "MaterialRenderer", "fields": {"material": "spinner"}},
    {"type": "RadialLoading", "fields": {"_radialMat": "spinner",
      "_startFillValue": )" + std::to_string(i.startFill) + R"(, "_fillRateValue": )" + std::to_string(i.fillRate) + R"(,
      "_minfill": )" + std::to_string(i.minFill) + R"(, "_maxfill": )" + std::to_string(i.maxFill) + R"(,
      "_rotationSpeedValue": )" + std::to_string(i.rotationSpeed) + R"(,
      "_minRot": )" + std::to_string(i.minRot) + R"(, "_maxRot": )" + std::to_string(i.maxRot) + R"(,
      "_changeFillValue": )" + flag(i.changeFill) + R"(, "_changeRotation": )" + flag(i.changeRotation) + R"(,
      "_doReverseRotation": )" + flag(i.reverseRotation) + R"(, "_doReverseFill": )" + flag(i.reverseFill) + R"(}}]}]})";
}

class RadialLoadingTest : public GameTest {
protected:
    // Has to run before the accessors below, which go through material. The pointer is fetched
    // again on each build because a new scene brings its own renderer.
    void build(const Indicator& i) {
        load(indicatorScene(i));
        material = get<engine::MaterialRenderer>("Indicator").material();
    }
    int id(std::string_view name) { return engine::MaterialCatalog::of(runtime()).propertyId(name); }
    float fill() { return material->getFloat(id("_Fill")); }
    float rotation() { return material->getFloat(id("_Rotate")); }
    // The scene text gives the material only _Fill, so finding _Reverse there is taken as a write
    // by the indicator.
    bool reverseWritten() { return material->hasProperty(id("_Reverse")); }
    int reverse() { return material->getInt(id("_Reverse")); }
    UI::RadialLoading& indicator() { return get<UI::RadialLoading>("Indicator"); }

    std::shared_ptr<Material> material;
};

constexpr float kFrame = 1.0f / 60.0f;

// Every combination of the four flags, from natural settings (the rotation starting at its
// minimum), from starts beyond the lower bounds, and with rates that run the other way.
struct Start {
    const char* name;
    Indicator settings;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }
};

class RadialLoadingBounds : public RadialLoadingTest, public ::testing::WithParamInterface<std::tuple<Start, int>> {};

TEST_P(RadialLoadingBounds, FillAndRotationStayWithinTheirBoundsFor10000FramesAndKeepMoving) {
    Indicator i = std::get<0>(GetParam()).settings;
    const int flags = std::get<1>(GetParam());
    // The flag number is read as bits and overwrites whatever the Start had set: 5 is 1 + 4, so
    // the fill changes and the rotation would reverse, while the rotation change and the reverse
    // fill are off.
    i.changeFill = flags & 1;
    i.changeRotation = flags & 2;
    i.reverseRotation = flags & 4;
    i.reverseFill = flags & 8;
    build(i);
    const float fillStep = std::abs(i.fillRate) * kFrame, rotationStep = std::abs(i.rotationSpeed) * kFrame;
    // A value may pass its bound by one step before it turns, and a start outside the bounds is
    // allowed for. With a start of 0.05 the limits are 0.05 - 1/60, about 0.033, and 0.9 + 1/60,
    // about 0.917.
    const float fillLow = std::min(i.minFill, i.startFill) - fillStep, fillHigh = std::max(i.maxFill, i.startFill) + fillStep;
    // The rotation begins at -3.14 whatever minRot is, so with minRot at -3.0 the lower limit
    // still comes from -3.14.
    const float rotationLow = std::min(i.minRot, -3.14f) - rotationStep, rotationHigh = i.maxRot + rotationStep;
    // These latch once set. The bottom counts only after the top has been reached, so a value that
    // merely starts at the bottom does not pass as having moved.
    bool fillTop = false, fillBottomAfterTop = false, rotationTop = false, rotationBottomAfterTop = false;
    for (int frame = 0; frame < 10000; ++frame) {
        frames(1);
        const float f = fill(), r = rotation();
        if (!i.changeFill) {
            // ASSERT leaves the test at the first bad frame, so one fault does not fill the log
            // with thousands of failures.
            ASSERT_FLOAT_EQ(f, i.startFill) << "frame " << frame;
        }
        if (!i.changeRotation) {
            ASSERT_FLOAT_EQ(r, -3.14f) << "frame " << frame;
        }
        ASSERT_GE(f, fillLow) << "frame " << frame;
        ASSERT_LE(f, fillHigh) << "frame " << frame;
        ASSERT_GE(r, rotationLow) << "frame " << frame;
        ASSERT_LE(r, rotationHigh) << "frame " << frame;
        fillTop = fillTop || f >= i.maxFill;
        fillBottomAfterTop = fillBottomAfterTop || (fillTop && f <= i.minFill);
        // A wrap lands up to two steps inside the other bound.
        rotationTop = rotationTop || r >= i.maxRot - 2 * rotationStep;
        rotationBottomAfterTop = rotationBottomAfterTop || (rotationTop && r <= i.minRot + 2 * rotationStep);
    }
    if (i.changeFill) {
        EXPECT_TRUE(fillBottomAfterTop) << "the fill sweeps both ways";
    }
    if (i.changeRotation) {
        EXPECT_TRUE(rotationBottomAfterTop) << "the rotation swings or wraps round";
    }
    if (!i.reverseFill) {
        EXPECT_FALSE(reverseWritten());
    }
}

// Four starts times the flags 0 to 15 (the end of Range is excluded) make 64 cases.
INSTANTIATE_TEST_SUITE_P(
    Flags, RadialLoadingBounds,
    ::testing::Combine(::testing::Values(Start{"Natural", {}},
                                         Start{"BelowTheLowerBounds", {.startFill = 0.05f, .minRot = -3.0f, .maxRot = 2.0f}},
                                         Start{"AtTheLowerFill", {.startFill = 0.1f}},
                                         Start{"NegativeRates", {.fillRate = -1, .rotationSpeed = -2}}),
                       ::testing::Range(0, 16)),
    [](const ::testing::TestParamInfo<std::tuple<Start, int>>& row) {
        // Gives names such as Natural_Flags5. GoogleTest accepts only letters, digits and
        // underscores here, so a Start name must not contain spaces.
        return std::string(std::get<0>(row.param).name) + "_Flags" + std::to_string(std::get<1>(row.param));
    });

// At a bound the value turns back inside, also on the very first step from a start at the bound.
TEST_F(RadialLoadingTest, AtTheLowerBoundsTheFirstStepGoesUp) {
    // Only the fill has to be moved to its bound: the default minRot is already the -3.14 the
    // rotation starts from.
    build({.startFill = 0.1f});
    frames(1);
    EXPECT_GT(fill(), 0.1f);
    EXPECT_GT(rotation(), -3.14f);
}

// From 0.5 at one unit a second: the top at 0.9 or just beyond, then the bottom at 0.1 or just
// below, and so on; "_Reverse" is written only when asked, as 1 going down and 0 going up.
TEST_F(RadialLoadingTest, TheFillSweepsBetweenItsBoundsAndReverseFollowsItWhenAsked) {
    for (const bool reverseFill : {false, true}) {
        SCOPED_TRACE(reverseFill ? "reverse fill" : "no reverse fill");
        build({.changeRotation = false, .reverseFill = reverseFill});
        std::vector<float> turnedAt;
        float last = fill();
        bool rising = true;
        for (int frame = 0; frame < 200; ++frame) {
            frames(1);
            const float f = fill();
            // A turn is noticed one frame late, so last holds the extreme value. The fill takes
            // about 24 frames from 0.5 to 0.9 and about 48 for each full sweep, which puts turns
            // near frames 24, 72, 120 and 168; the next would fall after frame 200.
            if ((f > last) != rising) {
                rising = f > last;
                turnedAt.push_back(last);
                EXPECT_EQ(reverseWritten(), reverseFill);
                if (reverseFill) {
                    EXPECT_EQ(reverse(), rising ? 0 : 1);
                }
            }
            last = f;
        }
        ASSERT_EQ(turnedAt.size(), 4u);
        for (std::size_t k = 0; k < turnedAt.size(); ++k) {
            // The fill starts upward, so even entries are tops and odd ones bottoms, each at most
            // one step beyond its bound.
            if (k % 2 == 0) {
                EXPECT_GE(turnedAt[k], 0.9f);
                EXPECT_LE(turnedAt[k], 0.9f + kFrame);
            } else {
                EXPECT_LE(turnedAt[k], 0.1f);
                EXPECT_GE(turnedAt[k], 0.1f - kFrame);
            }
        }
        // The next pass loads another object under the same name, and lookups go by name, so this
        // one is removed first.
        runtime().destroy(at("Indicator"));
        frames(1);
    }
}

TEST_F(RadialLoadingTest, DisablingResetsAndEnablingGoesOnInTheLastDirection) {
    build({.changeRotation = false});
    // About 24 frames of rising and 16 of falling leave the fill near 0.63.
    frames(40);  // past the top at 0.9: falling
    ASSERT_LT(fill(), 0.9f);
    indicator().setEnabled(false);
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_FLOAT_EQ(rotation(), -3.14f);
    frames(5);
    EXPECT_FLOAT_EQ(fill(), 0) << "stopped";
    indicator().setEnabled(true);
    frames(1);
    // Enabling starts again from 0.5, not from the 0 shown while disabled. One falling frame gives
    // about 0.483; a direction reset to rising would give about 0.517.
    EXPECT_LT(fill(), 0.5f) << "still falling from the start value";
}

TEST_F(RadialLoadingTest, WithoutReversingTheRotationWrapsRoundItsBounds) {
    build({.changeFill = false, .reverseRotation = false});
    float last = rotation();
    int wraps = 0;
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        // Without reversing, the rotation only grows, so a drop can only be a wrap.
        if (rotation() < last) ++wraps;
        last = rotation();
    }
    // Two units a second over a span of 6.28: ten seconds make three turns.
    EXPECT_EQ(wraps, 3);
}

}  // namespace
}  // namespace reeftest
