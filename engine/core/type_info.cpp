/*
 * Finds a type's fields and operations by name, both through the shared helper detail::findNamed.
 */
#include "engine/core/type_info.hpp"

#include "engine/core/find_named.hpp"

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view n) const { return detail::findNamed(fields, n); }
const OperationInfo* TypeInfo::operation(std::string_view n) const { return detail::findNamed(operations, n); }

}  // namespace engine
