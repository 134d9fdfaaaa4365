#pragma once
// The C++ name of a type as a reader writes it ("engine::Rigidbody2D"), for error messages.

#include <string>
#include <typeindex>

namespace engine {

std::string readableTypeName(std::type_index type);

}  // namespace engine
