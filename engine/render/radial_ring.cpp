/*
 * Draws a ring gauge in flat colour: a faint arc for the unfilled part, then the filled arc at its
 * full alpha. The constructor looks the property identifiers up once; draw reads the values by
 * them and works out radii, colour and angles, and drawArc turns each arc into indexed triangles
 * for the list.
 */
#include "engine/render/radial_ring.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/color_byte.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/material.hpp"
#include "engine/render/material_catalog.hpp"

namespace engine {

namespace {

constexpr int kSegmentsPerTurn = 96;
constexpr float kTurn = 6.2831853f;
// Share of the arc's alpha the rest of the ring is drawn with.
constexpr float kTrackAlpha = 0.2f;

// An arc of the ring from `start` through `sweep` radians (negative: clockwise on screen).
void drawArc(DrawList& list, Vec2 centre, float outer, float inner, float start, float sweep, SDL_Color color) {
    // A quarter turn gets 24 segments, a full one 96. The clamp keeps at least one and no more
    // than the arrays hold.
    const int segments = std::clamp(int(std::ceil(std::fabs(sweep) / kTurn * kSegmentsPerTurn)), 1, kSegmentsPerTurn);
    std::array<SDL_Vertex, 2 * (kSegmentsPerTurn + 1)> vertices;
    std::array<int, 6 * kSegmentsPerTurn> indices;
    // Inclusive, since n segments need n + 1 pairs of outer and inner points.
    for (int i = 0; i <= segments; ++i) {
        const float a = start + sweep * float(i) / float(segments);
        // Screen y points down, so a counter-clockwise world angle subtracts from y.
        const float c = std::cos(a), s = -std::sin(a);
        vertices[2 * i] = {{centre.x + c * outer, centre.y + s * outer}, color, {0, 0}};
        vertices[2 * i + 1] = {{centre.x + c * inner, centre.y + s * inner}, color, {0, 0}};
    }
    for (int i = 0; i < segments; ++i) {
        const int o = 2 * i;
        const int at = 6 * i;
        // Even indices are outer points, odd ones inner; the segment's two triangles share the
        // diagonal from o + 1 to o + 2.
        indices[at + 0] = o;
        indices[at + 1] = o + 1;
        indices[at + 2] = o + 2;
        indices[at + 3] = o + 1;
        indices[at + 4] = o + 3;
        indices[at + 5] = o + 2;
    }
    list.geometry(nullptr, vertices.data(), 2 * (segments + 1), indices.data(), 6 * segments);
}

}  // namespace

RadialRing::RadialRing(MaterialCatalog& catalog)
    : fill_(catalog.propertyId("_Fill")),
      rotate_(catalog.propertyId("_Rotate")),
      reverse_(catalog.propertyId("_Reverse")),
      thickness_(catalog.propertyId("_Thickness")),
      color_(catalog.propertyId("_Color")) {}

void RadialRing::draw(DrawList& list, const Material& material, const PixelRect& rect, Color tint) const {
    const Vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const float outer = std::min(rect.width, rect.height) * 0.5f;
    if (outer < 0.5f) return;
    // Unset would read as 0, hence the check. With outer 40, the default 0.25 gives inner 30.
    const float thickness = material.hasProperty(thickness_) ? material.getFloat(thickness_) : 0.25f;
    const float inner = outer * (1 - std::clamp(thickness, 0.01f, 1.0f));
    Color color = Color::white();
    // An unset colour would read as transparent black, so white stands unless one is set.
    if (material.hasProperty(color_)) {
        const Float4 v = material.getVector(color_);
        color = {v.x, v.y, v.z, v.w};
    }
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};

    const float start = material.getFloat(rotate_);
    const float fill = clamp01(material.getFloat(fill_));
    // Positive sweeps run counter-clockwise on screen.
    const float direction = material.getInt(reverse_) != 0 ? 1.0f : -1.0f;
    const float sweep = fill * kTurn * direction;
    // Starts where the fill ends and covers the rest of the turn in the same direction, so the
    // arcs meet without overlapping: a fill of 0.25 leaves three quarters here.
    drawArc(list, centre, outer, inner, start + sweep, (kTurn - fill * kTurn) * direction,
            toSdlColor(color.withAlpha(color.a * kTrackAlpha)));
    if (fill > 0) drawArc(list, centre, outer, inner, start, sweep, toSdlColor(color));
}

}  // namespace engine
