/*
 * Builds a collider's rectangle as a Box2D polygon on the body the base class hands over, and
 * passes size changes to shapeChanged so that the fixture is replaced.
 */
#include "engine/physics/box_collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/type_builder.hpp"

namespace engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.inherits<Collider2D>().field<&BoxCollider2D::size_>("size", {0, 1e6});
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

b2Fixture* BoxCollider2D::createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const {
    const Vec2 scale = placed.scale;
    // Box2D needs some area; a degenerate box becomes a sliver rather than a crash.
    const float hx = std::max(std::fabs(size_.x * scale.x) * 0.5f, b2_linearSlop);
    // SetAsBox takes half extents: height 3 at scale 2 gives 3.
    const float hy = std::max(std::fabs(size_.y * scale.y) * 0.5f, b2_linearSlop);
    b2PolygonShape shape;
    const Vec2 centre = placed.at(offset_);
    shape.SetAsBox(hx, hy, {centre.x, centre.y}, placed.angle);
    // CreateFixture clones the shape, so a local one will do.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace engine
