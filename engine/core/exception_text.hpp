#pragma once
// What an exception says, for log lines: its what(), or "unknown exception" for one that is not a
// std::exception.

#include <exception>
#include <string>

namespace engine {

std::string describeException(std::exception_ptr error);

}  // namespace engine
