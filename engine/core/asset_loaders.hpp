#pragma once
// File assets (sprites, audio clips, fonts, materials) are made by the platform code, not by the
// scene loader: each kind registers a factory under its kind name, and the loader hands it a
// description of the entry with the JSON already taken apart.
//
//   registry.assetLoaders().add("sprite", [](const engine::AssetDescription& d, engine::Runtime& r) {
//       return loadSprite(d.path, d.number("pixelsPerUnit", 100), d.vec2("pivot", {0.5f, 0.5f}), r);
//   });
//
// A factory throws (any std::exception) to reject the entry; the scene load then fails with that
// message and the JSON path of the entry. The type registry holds them; main thread only, filled
// at start-up.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Runtime;

// One parameter of an asset entry: a bool, a whole number, a number with a fraction, a string, or a
// list of numbers (pivots, vectors).
using AssetParam = std::variant<bool, std::int64_t, double, std::string, std::vector<double>>;

struct AssetDescription {
    std::string name;
    std::string kind;
    // The entry's "path" joined to the asset root; empty when the entry has none (materials).
    std::filesystem::path path;
    // Every other key of the entry. Keys of nested objects are joined with '.', so
    // "properties": {"_Fill": 0.5} arrives as "properties._Fill".
    std::map<std::string, AssetParam, std::less<>> params;

    // Typed reads; a missing key gives the fallback, a key of the wrong kind is std::invalid_argument
    // naming the key. Whole numbers read as floats too.
    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, std::string fallback = {}) const;
    Vec2 vec2(std::string_view key, Vec2 fallback) const;
    bool has(std::string_view key) const { return params.find(key) != params.end(); }
};

using AssetFactory = std::function<std::shared_ptr<Asset>(const AssetDescription&, Runtime&)>;

class AssetLoaders {
public:
    // Registers (or replaces) the factory for `kind`.
    void add(std::string kind, AssetFactory factory);
    void remove(std::string_view kind);
    // Null when no factory is registered for `kind`.
    const AssetFactory* find(std::string_view kind) const;

private:
    std::map<std::string, AssetFactory, std::less<>> factories_;
};

}  // namespace engine
