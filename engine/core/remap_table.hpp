#pragma once
// RemapTable: where a copied tree's objects and components went, so that references held in the
// copies can be pointed at the copies (template instantiation).

namespace engine {

class SceneObject;
class Component;

class RemapTable {
public:
    virtual ~RemapTable() = default;
    // The copy of `original`, or null when it is not part of the copied tree.
    virtual SceneObject* mapObject(const SceneObject* original) const = 0;
    virtual Component* mapComponent(const Component* original) const = 0;
};

}  // namespace engine
