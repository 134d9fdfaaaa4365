#pragma once
// A rectangle, axis-aligned in the object's space.

#include "engine/physics/collider2d.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class BoxCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);

    // Full width and height in local units. Usually (1, 1).
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
