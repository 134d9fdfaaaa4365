#pragma once
// A circle; a non-uniform scale takes the larger of the two axes.

#include "engine/physics/collider2d.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class CircleCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t);

    // Local units. Usually 0.5.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
