/*
 * Keeps the registered component types, assets and enums, and finds them by name or C++ type. The
 * by-type map owns each component type's record; the name map and the order list only point to it.
 * A failed lookup gives null, except in nameOf, which falls back to the readable C++ name.
 */
#include "engine/core/type_registry.hpp"

#include <stdexcept>

#include "engine/core/type_name.hpp"

namespace engine {

void TypeRegistry::nameType(std::type_index type, const std::string& name) {
    // A clash throws before names_ changes; naming the same type again is allowed and replaces its
    // name.
    for (const auto& [other, taken] : names_) {
        if (taken == name && other != type) {
            throw std::logic_error("cannot register " + readableTypeName(type) + " as \"" + name +
                                   "\": the name is taken by " + readableTypeName(other));
        }
    }
    names_[type] = name;
}

TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    // Taken before the move below: the record keeps its heap address, so these pointers outlast
    // `info`.
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    order_.push_back(&ref);
    byType_.emplace(ref.type, std::move(info));
    return ref;
}

TypeInfo* TypeRegistry::findMutable(std::type_index type) {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const AssetTypeInfo* TypeRegistry::findAsset(std::string_view name) const {
    // The map is keyed by type, so a name needs a walk.
    for (const auto& [type, info] : assets_) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

const AssetTypeInfo* TypeRegistry::findAsset(std::type_index type) const {
    auto it = assets_.find(type);
    return it == assets_.end() ? nullptr : it->second.get();
}

const EnumInfo* TypeRegistry::enumInfo(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::string TypeRegistry::nameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? readableTypeName(type) : it->second;
}

}  // namespace engine
