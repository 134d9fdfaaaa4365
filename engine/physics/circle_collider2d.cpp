/*
 * Builds a collider's circle on the body the base class hands over; a new radius takes effect
 * through shapeChanged.
 */
#include "engine/physics/circle_collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/type_builder.hpp"

namespace engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.inherits<Collider2D>().field<&CircleCollider2D::radius_>("radius", {0, 1e6});
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

b2Fixture* CircleCollider2D::createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const {
    const Vec2 scale = placed.scale;
    b2CircleShape shape;
    // Only the radius needs fabs, as the scale arrives non-negative: 0.5 at scale (2, 3) gives
    // 1.5.
    shape.m_radius = std::max(std::fabs(radius_) * std::max(scale.x, scale.y), b2_linearSlop);
    const Vec2 centre = placed.at(offset_);
    shape.m_p = {centre.x, centre.y};
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
