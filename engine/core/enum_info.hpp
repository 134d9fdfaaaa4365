#pragma once
// EnumInfo: a registered enumeration's name and its values' names, in the order they were given
// (scene errors list them in that order).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    // Null when no value has that name (exact, case-sensitive) or that number.
    const std::pair<std::string, int>* byName(std::string_view n) const;
    const std::pair<std::string, int>* byValue(int v) const;
};

}  // namespace engine
