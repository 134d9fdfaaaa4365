/*
 * Turns a short list of local corners into one Box2D polygon fixture. Changing the corners only
 * stores them and tells the base class; the fixture is made in createFixture, which offsets and
 * places each corner for the body, then lets Box2D see the polygon only if the corners span an
 * area. Corners that fail end in a logged error and a null fixture.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

static_assert(PolygonCollider2D::kMaxPoints <= b2_maxPolygonVertices, "Box2D holds fewer polygon points");

namespace {

// Box2D first merges corners closer than half its slop, then asserts when fewer than three are
// left or they span no area; the same test is made here on the merged corners.
bool spansArea(const b2Vec2* points, std::size_t count) {
    constexpr float weld = 0.5f * b2_linearSlop;
    std::array<b2Vec2, PolygonCollider2D::kMaxPoints> v;
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool merged = std::any_of(v.begin(), v.begin() + std::ptrdiff_t(n),
                                        [&](const b2Vec2& kept) { return b2DistanceSquared(points[i], kept) < weld * weld; });
        if (!merged) v[n++] = points[i];
    }
    // The cross product is twice the area of a triangle, so three corners must span more than two
    // squared slops.
    const float minimum = 4 * b2_linearSlop * b2_linearSlop;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                // One triangle that is large enough proves the area. With fewer than three corners
                // kept, or with NaN coordinates, no triangle passes and the answer is false.
                if (std::fabs(b2Cross(v[j] - v[i], v[k] - v[i])) > minimum) return true;
            }
        }
    }
    return false;
}

}  // namespace

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.inherits<Collider2D>().field<&PolygonCollider2D::points_>("points");
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

b2Fixture* PolygonCollider2D::createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const {
    std::array<b2Vec2, kMaxPoints> vertices;
    const std::size_t n = points_.size();
    // The count is checked before any corner is written, because the array holds only kMaxPoints.
    if (n >= 3 && n <= kMaxPoints) {
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 corner = placed.at(points_[i] + offset_);
            vertices[i] = {corner.x, corner.y};
        }
        if (spansArea(vertices.data(), n)) {
            b2PolygonShape shape;
            shape.Set(vertices.data(), int(n));
            def.shape = &shape;
            // Box2D clones the shape, so the local one may end with this call.
            return body.CreateFixture(&def);
        }
    }
    runtime().log().error(describe() + ": the points make no convex polygon of 3 to 8 corners");
    return nullptr;
}

}  // namespace engine
