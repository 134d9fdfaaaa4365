#pragma once
// Implemented by components that want to hear when their object's collider stops overlapping a
// trigger (or, on the trigger's object, when another collider leaves it). Called after the fixed
// step that found the separation, for every enabled component of the object. Switching a trigger
// off, deactivating or destroying either side reports nothing.

namespace engine {

class Collider2D;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    // `other`: the collider that was left (seen from the body) or that left (seen from the trigger).
    virtual void OnTriggerExit2D(const Collider2D& other) = 0;
};

}  // namespace engine
