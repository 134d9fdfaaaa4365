#pragma once
// TypeInfo: a registered component type: its name, how to make one, its editor-set fields, the
// operations bound event lists may call, and the components it needs beside it on its object.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/field_info.hpp"
#include "engine/core/operation_info.hpp"

namespace engine {

class Component;

// A component type (or interface) that a component needs beside it on its object.
struct RequiredComponent {
    std::type_index type;
    bool (*isMetBy)(const Component& candidate);
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RequiredComponent> requiredComponents;
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

}  // namespace engine
