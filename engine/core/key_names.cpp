/*
 * Translates key names to Key values through one table that serves both the lookup and the list of
 * names, so the two cannot disagree.
 */
#include "engine/core/key_names.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {
// A count above the number of entries would compile and leave blank pairs at the end, which
// keyNamed would match for an empty name.
constexpr std::array<std::pair<std::string_view, Key>, 23> kKeys{{
    {"Space", Key::Space}, {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
    {"Delete", Key::Delete}, {"Left", Key::Left}, {"Right", Key::Right}, {"Home", Key::Home},
    {"End", Key::End}, {"Tab", Key::Tab}, {"Paste", Key::Paste}, {"F1", Key::F1},
    {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}, {"F5", Key::F5},
    {"F6", Key::F6}, {"F7", Key::F7}, {"F8", Key::F8}, {"F9", Key::F9},
    {"F10", Key::F10}, {"F11", Key::F11}, {"F12", Key::F12},
}};
}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [n, key] : kKeys) {
        if (n == name) return key;
    }
    return std::nullopt;
}

std::string keyNames() {
    std::string names;
    for (const auto& [n, key] : kKeys) {
        if (!names.empty()) names += ", ";
        names += n;
    }
    return names;
}

}  // namespace engine
