/*
 * Looks up an asset type's fields and operations by name, both through the same findNamed helper.
 */
#include "engine/core/asset_type_info.hpp"

#include "engine/core/find_named.hpp"

namespace engine {

const FieldInfo* AssetTypeInfo::field(std::string_view n) const { return detail::findNamed(fields, n); }
const OperationInfo* AssetTypeInfo::operation(std::string_view n) const { return detail::findNamed(operations, n); }

}  // namespace engine
