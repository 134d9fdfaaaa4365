/*
 * Looks up a record's field by name, delegating to findNamed.
 */
#include "engine/core/record_info.hpp"

#include "engine/core/find_named.hpp"

namespace engine {

const FieldInfo* RecordInfo::field(std::string_view n) const { return detail::findNamed(fields, n); }

}  // namespace engine
