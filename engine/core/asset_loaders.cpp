/*
 * Reads typed parameters out of an asset entry and keeps the table of factories by kind. Each
 * typed read looks its key up, returns the fallback if it is absent, and otherwise takes the held
 * type or throws through wrongKind().
 */
#include "engine/core/asset_loaders.hpp"

#include <stdexcept>

namespace engine {

namespace {
[[noreturn]] void wrongKind(std::string_view key, const char* expected) {
    throw std::invalid_argument(std::string(key) + ": expected " + expected);
}
}  // namespace

double AssetDescription::number(std::string_view key, double fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (const auto* d = std::get_if<double>(&it->second)) return *d;
    // Whole numbers beyond 2^53 may be rounded here.
    if (const auto* i = std::get_if<std::int64_t>(&it->second)) return double(*i);
    wrongKind(key, "a number");
}

std::string AssetDescription::text(std::string_view key, std::string fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    wrongKind(key, "a string");
}

Vec2 AssetDescription::vec2(std::string_view key, Vec2 fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    const auto* v = std::get_if<std::vector<double>>(&it->second);
    // Must come before the indexing below; a list of three is rejected, not cut.
    if (!v || v->size() != 2) wrongKind(key, "two numbers [x, y]");
    return {float((*v)[0]), float((*v)[1])};
}

void AssetLoaders::add(std::string kind, AssetFactory factory) { factories_[std::move(kind)] = std::move(factory); }

void AssetLoaders::remove(std::string_view kind) {
    if (auto it = factories_.find(kind); it != factories_.end()) factories_.erase(it);
}

// The pointer aims into the map: add() for the same kind replaces the factory behind it, and
// remove() leaves it dangling.
const AssetFactory* AssetLoaders::find(std::string_view kind) const {
    auto it = factories_.find(kind);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine
