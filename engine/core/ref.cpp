/*
 * Raises the error for dereferencing an empty or dead handle, with the type's readable name.
 */
#include "engine/core/ref.hpp"

#include "engine/core/type_name.hpp"

namespace engine::detail {

void throwMissingReference(const std::type_info& type) {
    throw MissingReference("Missing reference: the " + readableTypeName(type) +
                           " it names is not set or has been destroyed");
}

}  // namespace engine::detail
