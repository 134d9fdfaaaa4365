#pragma once
// OperationInfo: a public operation of a component or asset type that bound event lists may call,
// with the kind of its one argument (or none).

#include <string>
#include <typeindex>

#include "engine/core/bound_event.hpp"

namespace engine {

class Asset;
class Component;

enum class ArgKind { None, Bool, Int, Float, String, Object, Component, Asset };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // For Int arguments that are enumerations, the enumeration; for Component and Asset arguments,
    // the type that the argument must be (or derive from).
    std::type_index enumType = typeid(void);
    std::type_index argType = typeid(void);
    // For Component and Asset arguments: whether a candidate is (or derives from) argType.
    bool (*takesComponent)(const Component& candidate) = nullptr;
    bool (*takesAsset)(const Asset& candidate) = nullptr;
    // One of the two, as the operation belongs to a component or to an asset type.
    void (*invoke)(Component& target, const BoundArgument& argument) = nullptr;
    void (*invokeOnAsset)(Asset& target, const BoundArgument& argument) = nullptr;
    // Whether `argument` can be given to this operation.
    bool accepts(const BoundArgument& argument) const;
};

}  // namespace engine
