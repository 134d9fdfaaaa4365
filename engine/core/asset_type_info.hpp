#pragma once
// AssetTypeInfo: a registered kind of asset: its name, how to make one from scene data (data
// assets), its editor-set fields and the operations bound event lists may call on it.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/field_info.hpp"
#include "engine/core/operation_info.hpp"

namespace engine {

class Asset;

struct AssetTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::shared_ptr<Asset> (*create)() = nullptr;  // null for assets the engine loads from files
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;  // what bound event lists may call on an asset of this type
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

}  // namespace engine
