#include "engine/scene/asset_cycles.hpp"

#include "engine/core/asset_type_info.hpp"
#include "engine/core/field_type.hpp"
#include "engine/core/record_info.hpp"
#include "engine/scene/load_context.hpp"

namespace engine::sceneload {

namespace {

// Calls f(type, field) for every asset reference in the field, inside lists and records too.
template <class F>
void forEachAssetRef(const FieldType& type, void* field, F&& f) {
    switch (type.kind) {
        case FieldKind::AssetRef: f(static_cast<const AssetRefType&>(type), field); break;
        case FieldKind::List: {
            const auto& list = static_cast<const ListType&>(type);
            for (std::size_t i = 0; i < list.size(field); ++i) forEachAssetRef(list.element, list.at(field, i), f);
            break;
        }
        case FieldKind::Record:
            for (const FieldInfo& r : static_cast<const RecordType&>(type).record.fields) {
                forEachAssetRef(*r.type, r.address(field), f);
            }
            break;
        default: break;
    }
}

template <class F>
void forEachAssetRef(Asset& asset, const AssetTypeInfo& info, F&& f) {
    for (const FieldInfo& field : info.fields) forEachAssetRef(*field.type, field.address(&asset), f);
}

}  // namespace

void AssetCycleCheck::add(Asset& asset, const AssetTypeInfo& info, const std::string& pointer) {
    std::vector<const Asset*>& held = references_[&asset];
    forEachAssetRef(asset, info, [&held](const AssetRefType& type, void* field) {
        if (const Asset* a = type.get(field)) held.push_back(a);
    });
    std::vector<const Asset*> path;
    for (const Asset* target : held) {
        if (!pathTo(target, &asset, path)) continue;
        std::string names = asset.name();
        for (const Asset* a : path) names += " -> " + a->name();
        // The refused scene's assets must still be freed.
        forEachAssetRef(asset, info, [](const AssetRefType& type, void* field) { type.set(field, nullptr); });
        fail(pointer, "data asset '" + asset.name() + "' refers to itself (" + names + ")");
    }
}

bool AssetCycleCheck::pathTo(const Asset* from, const Asset* to, std::vector<const Asset*>& path) const {
    // References only ever close a loop through the asset just added, so the graph before it has
    // none and this walk ends.
    path.push_back(from);
    if (from == to) return true;
    if (const auto found = references_.find(from); found != references_.end()) {
        for (const Asset* next : found->second) {
            if (pathTo(next, to, path)) return true;
        }
    }
    path.pop_back();
    return false;
}

}  // namespace engine::sceneload
