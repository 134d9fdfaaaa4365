#pragma once
// A convex polygon of 3 to 8 points in local units (their convex hull is taken). Other point
// counts, or points on one line, make no shape and are reported in the log.

#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class PolygonCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

    static constexpr std::size_t kMaxPoints = 8;
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace engine
