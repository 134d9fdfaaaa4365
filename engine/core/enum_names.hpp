#pragma once
// EnumName: one entry of an enumeration's table of names, the table kept beside the enumeration.
// The registry lists a registered enumeration's values from it (scene files name values by these
// names), and code that prints a value finds its name there, so each name is written once:
//
//   enum class Side { Top, Bottom };
//   inline constexpr engine::EnumName<Side> kSideNames[] = {{"Top", Side::Top}, {"Bottom", Side::Bottom}};
//   registry.enumeration<Side>("Side", kSideNames);

#include <cstddef>
#include <string_view>

namespace engine {

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// The name `names` gives `value`; empty when it gives none.
template <class E, std::size_t N>
constexpr std::string_view enumName(const EnumName<E> (&names)[N], E value) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

}  // namespace engine
