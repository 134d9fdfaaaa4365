#pragma once
// Shared by the scene loader's sources only. Data assets hold each other by shared pointer, so one
// that refers to itself, directly or through others, would never be freed: such a scene is refused.

#include <map>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"

namespace engine {

struct AssetTypeInfo;

namespace sceneload {

class AssetCycleCheck {
public:
    // Adds the asset references held by `asset`'s registered fields; when one of them leads back
    // to it, empties them (so the refused scene is freed) and fails at `pointer` (its fields).
    void add(Asset& asset, const AssetTypeInfo& info, const std::string& pointer);

private:
    // The assets from `from` to `to` along references; false when `to` is not reached.
    bool pathTo(const Asset* from, const Asset* to, std::vector<const Asset*>& path) const;

    std::map<const Asset*, std::vector<const Asset*>> references_;
};

}  // namespace sceneload
}  // namespace engine
