#pragma once
// Keys by the names people write in scripts and settings ("Space", "F2").

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/input.hpp"

namespace engine {

// Exact, case-sensitive; nothing for an unknown name (Key::None has no name).
std::optional<Key> keyNamed(std::string_view name);
// Every name keyNamed knows, comma-separated, for error messages.
std::string keyNames();

}  // namespace engine
