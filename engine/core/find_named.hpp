#pragma once
// The entry of a list of descriptions (fields, operations) that carries a given name.

#include <string_view>
#include <vector>

namespace engine::detail {

// The first entry of `list` whose `name` is `n`, or null.
template <class T>
const T* findNamed(const std::vector<T>& list, std::string_view n) {
    for (const T& entry : list) {
        if (entry.name == n) return &entry;
    }
    return nullptr;
}

}  // namespace engine::detail
