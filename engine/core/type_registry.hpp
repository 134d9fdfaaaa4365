#pragma once
// TypeRegistry: what the scene loader, template copies and delayed invocations know about our
// types, by C++ type and by name: components and the interfaces they implement, records,
// enumerations, and kinds of asset (data assets, and the loaders of file assets).
//
//   registry.component<Door>("Door");   // calls Door::Reflect (type_builder.hpp)
//
// The program makes a registry, fills it before any scene loads and gives it to its runtimes
// (RuntimeOptions::types); nothing of it is process-wide but the layout of each C++ type (its
// field descriptors and a record's fields, which code fixes). Main thread only.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/asset_loaders.hpp"
#include "engine/core/asset_type_builder.hpp"
#include "engine/core/asset_type_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/enum_info.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/record_builder.hpp"
#include "engine/core/record_info.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class TypeRegistry {
public:
    // Registers T under `name` and calls T::Reflect(builder) when T has one. Registering a type
    // again is ignored; a name another type has (of any kind) is std::logic_error.
    template <class T>
    TypeInfo& component(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "component<T> needs a Component type");
        if (TypeInfo* known = findMutable(typeid(T))) return *known;
        nameType(typeid(T), name);
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T>) {
            info->create = []() -> std::unique_ptr<Component> { return Component::make<T>(); };
        }
        TypeInfo& ref = add(std::move(info));
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
            TypeBuilder<T> builder(ref);
            T::Reflect(builder);
        }
        return ref;
    }
    // An interface components may implement: references to it can be loaded.
    template <class I>
    void interface(std::string name) {
        nameType(typeid(I), std::move(name));
    }
    template <class R>
    const RecordInfo& record(std::string name) {
        RecordInfo& info = recordInfoOf<R>();
        if (!info.reflected) {
            info.reflected = true;
            if constexpr (requires(RecordBuilder<R>& b) { R::Reflect(b); }) {
                RecordBuilder<R> builder(info);
                R::Reflect(builder);
            }
        }
        nameType(typeid(R), std::move(name));
        return info;
    }
    // `names`: the enumeration's table of names (enum_names.hpp), in the order messages list them.
    template <class E, class Names = std::initializer_list<EnumName<E>>>
    const EnumInfo& enumeration(std::string name, const Names& names) {
        static_assert(std::is_enum_v<E>, "enumeration<E> needs an enumeration type");
        if (const EnumInfo* known = enumInfo(typeid(E))) return *known;
        nameType(typeid(E), name);
        EnumInfo& info = enums_[typeid(E)];
        info.name = std::move(name);
        for (const auto& [n, v] : names) info.values.emplace_back(std::string(n), static_cast<int>(v));
        return info;
    }
    // A kind of asset. Data assets (made from scene data) have a default constructor and fields;
    // file assets (sprites, clips) are registered by the loader that makes them.
    template <class A>
    AssetTypeInfo& asset(std::string name) {
        static_assert(std::is_base_of_v<Asset, A>, "asset<A> needs an Asset type");
        if (auto it = assets_.find(std::type_index(typeid(A))); it != assets_.end()) return *it->second;
        nameType(typeid(A), name);
        auto info = std::make_unique<AssetTypeInfo>();
        info->name = name;
        info->type = typeid(A);
        if constexpr (std::is_default_constructible_v<A>) {
            info->create = []() -> std::shared_ptr<Asset> { return std::make_shared<A>(); };
        }
        AssetTypeInfo& ref = *info;
        assets_.emplace(std::type_index(typeid(A)), std::move(info));
        if constexpr (requires(AssetTypeBuilder<A>& b) { A::Reflect(b); }) {
            AssetTypeBuilder<A> builder(ref);
            A::Reflect(builder);
        }
        return ref;
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const AssetTypeInfo* findAsset(std::string_view name) const;
    const AssetTypeInfo* findAsset(std::type_index type) const;
    // The scene loader's file asset kinds ("sprite", "audio", ...).
    AssetLoaders& assetLoaders() { return loaders_; }
    const AssetLoaders& assetLoaders() const { return loaders_; }
    // Null when the enumeration is not registered.
    const EnumInfo* enumInfo(std::type_index type) const;
    // The registered name of a component, interface, asset, record or enumeration type; the C++
    // name otherwise.
    std::string nameOf(std::type_index type) const;
    const std::vector<const TypeInfo*>& components() const { return order_; }

private:
    TypeInfo& add(std::unique_ptr<TypeInfo> info);
    TypeInfo* findMutable(std::type_index type);
    // Gives `type` the name, refusing one that another type has.
    void nameType(std::type_index type, const std::string& name);

    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::vector<const TypeInfo*> order_;
    std::map<std::type_index, std::unique_ptr<AssetTypeInfo>> assets_;
    std::map<std::type_index, EnumInfo> enums_;
    AssetLoaders loaders_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace engine
