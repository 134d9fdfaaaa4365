#pragma once
// What the scene loader, template copies and delayed invocations know about our types.
//
// Each component type registers, in one chain next to its class, its editor-set fields (numbers
// with the range scene data may give them, kDefaultNumberRange unless said) and the operations that
// bound event lists may call:
//
//   void Obstacle::Reflect(engine::TypeBuilder<Obstacle>& t) {
//       t.field<&Obstacle::_boxTrigger>("_boxTrigger")
//        .op<&Obstacle::MoveObstacle>("MoveObstacle");
//   }
//   registry.component<Obstacle>("Obstacle");   // calls Obstacle::Reflect
//
// A field's default is the value the class gives it in code. Records (plain structs used as field
// values), enumerations and data assets register the same way. The program makes a registry, fills
// it before any scene loads and gives it to its runtimes (RuntimeOptions::types); nothing of it is
// process-wide but the layout of each C++ type (its field descriptors and a record's fields, which
// code fixes). Main thread only.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/asset_loaders.hpp"
#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

enum class FieldKind {
    Bool, Int, Float, String, Enum, Vec2, Vec3, Quat, Color, LayerMask,
    List, Record, ObjectRef, ComponentRef, AssetRef, BoundEvent
};

// Maps objects and components of a copied tree to their copies.
class RemapTable {
public:
    virtual ~RemapTable() = default;
    // The copy of `original`, or null when it is not part of the copied tree.
    virtual SceneObject* mapObject(const SceneObject* original) const = 0;
    virtual Component* mapComponent(const Component* original) const = 0;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const std::pair<std::string, int>* byName(std::string_view n) const;
    const std::pair<std::string, int>* byValue(int v) const;
};

struct FieldType;

// The numbers a field accepts from scene data, both ends included; a vector's parts and a list's
// elements each keep to it.
struct NumberRange {
    double min;
    double max;
};
// Lengths, speeds, masses, counts and positions of a game on a float world: far beyond any real
// scene, and far from where a sum overflows or a frame's step is lost in a float's precision.
inline constexpr NumberRange kDefaultNumberRange{-1e6, 1e6};

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(void* owner) = nullptr;  // owner: the component (as Component*) or the record
    NumberRange range = kDefaultNumberRange;
};

// A record's fields, which its Reflect fixes (its name is the registry's).
struct RecordInfo {
    std::vector<FieldInfo> fields;
    bool reflected = false;
    const FieldInfo* field(std::string_view n) const;
};

class TypeRegistry;

// Describes how a field's value is stored; one static instance per C++ field type.
struct FieldType {
    FieldKind kind;
    explicit FieldType(FieldKind k) : kind(k) {}
    virtual ~FieldType() = default;
    virtual void copy(void* dst, const void* src) const = 0;
    // Points references into a copied tree at the copies.
    virtual void remap(void*, const RemapTable&) const {}
    // For messages, with the names `types` gives.
    virtual std::string describe(const TypeRegistry& types) const;
};

struct EnumType : FieldType {
    explicit EnumType(std::type_index e) : FieldType(FieldKind::Enum), enumType(e) {}
    std::type_index enumType;
    virtual int get(const void* field) const = 0;
    virtual void set(void* field, int value) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct ListType : FieldType {
    explicit ListType(const FieldType& e) : FieldType(FieldKind::List), element(e) {}
    const FieldType& element;
    virtual std::size_t size(const void* list) const = 0;
    virtual void resize(void* list, std::size_t n) const = 0;
    virtual void* at(void* list, std::size_t i) const = 0;
    std::string describe(const TypeRegistry& types) const override { return "list of " + element.describe(types); }
};

struct RecordType : FieldType {
    RecordType(std::type_index t, const RecordInfo& r) : FieldType(FieldKind::Record), recordType(t), record(r) {}
    std::type_index recordType;
    const RecordInfo& record;
    std::string describe(const TypeRegistry& types) const override;
};

struct ObjectRefType : FieldType {
    ObjectRefType() : FieldType(FieldKind::ObjectRef) {}
    void copy(void* dst, const void* src) const override;
    void remap(void* field, const RemapTable& t) const override;
    void set(void* field, SceneObject* object) const;
    std::string describe(const TypeRegistry&) const override { return "object reference"; }
};

struct ComponentRefType : FieldType {
    ComponentRefType(std::type_index t) : FieldType(FieldKind::ComponentRef), target(t) {}
    std::type_index target;
    // False when `c` is not (and does not implement) the target type.
    virtual bool set(void* field, Component* c) const = 0;
    virtual Component* get(const void* field) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct AssetRefType : FieldType {
    AssetRefType(std::type_index t) : FieldType(FieldKind::AssetRef), target(t) {}
    std::type_index target;
    virtual bool set(void* field, std::shared_ptr<Asset> asset) const = 0;
    virtual const Asset* get(const void* field) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct BoundEventType : FieldType {
    BoundEventType() : FieldType(FieldKind::BoundEvent) {}
    void copy(void* dst, const void* src) const override;
    void remap(void* field, const RemapTable& t) const override;
    std::string describe(const TypeRegistry&) const override { return "bound event list"; }
};

template <class T>
const FieldType& fieldTypeOf();

// The fields of record R, as its Reflect gives them (filled when R is first registered).
template <class R>
RecordInfo& recordInfoOf() {
    static RecordInfo info;
    return info;
}

// ---- Operations ---------------------------------------------------------------------------------

enum class ArgKind { None, Bool, Int, Float, String, Object, Component, Asset };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // For Int arguments that are enumerations, the enumeration; for Component and Asset arguments,
    // the type that the argument must be (or derive from).
    std::type_index enumType = typeid(void);
    std::type_index argType = typeid(void);
    // For Component and Asset arguments: whether a candidate is (or derives from) argType.
    bool (*takesComponent)(const Component& candidate) = nullptr;
    bool (*takesAsset)(const Asset& candidate) = nullptr;
    // One of the two, as the operation belongs to a component or to an asset type.
    void (*invoke)(Component& target, const BoundArgument& argument) = nullptr;
    void (*invokeOnAsset)(Asset& target, const BoundArgument& argument) = nullptr;
    // Whether `argument` can be given to this operation.
    bool accepts(const BoundArgument& argument) const;
};

namespace detail {
template <class A>
struct ArgTraits;
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; static bool get(const BoundArgument& a) { return std::get<bool>(a); } };
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; static int get(const BoundArgument& a) { return std::get<int>(a); } };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; static float get(const BoundArgument& a) { return std::get<float>(a); } };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; static const std::string& get(const BoundArgument& a) { return std::get<std::string>(a); } };
template <> struct ArgTraits<SceneObject*> { static constexpr ArgKind kind = ArgKind::Object; static SceneObject* get(const BoundArgument& a) { return std::get<Ref<SceneObject>>(a).get(); } };

template <class T>
constexpr bool isAssetPointer() {
    if constexpr (requires { typename T::element_type; }) {
        return std::is_same_v<T, std::shared_ptr<typename T::element_type>> && std::is_base_of_v<Asset, typename T::element_type>;
    } else {
        return false;
    }
}

template <class A>
struct ArgTraits {
    using T = std::remove_cvref_t<A>;
    static_assert(std::is_enum_v<T> || (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) ||
                      isAssetPointer<T>(),
                  "a bound operation takes bool, int, float, std::string, an enumeration, engine::SceneObject*, a "
                  "pointer to a component or interface, or a std::shared_ptr to an asset type: change its parameter "
                  "to one of these");
    static constexpr ArgKind kind = std::is_enum_v<T> ? ArgKind::Int
                                    : std::is_pointer_v<T> ? ArgKind::Component
                                                           : ArgKind::Asset;
    static T get(const BoundArgument& a) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(std::get<int>(a));
        } else if constexpr (std::is_pointer_v<T>) {
            Component* c = std::get<Ref<Component>>(a).get();
            return c ? dynamic_cast<T>(c) : nullptr;
        } else {
            using AssetT = typename T::element_type;
            return std::dynamic_pointer_cast<AssetT>(std::get<std::shared_ptr<Asset>>(a));
        }
    }
};

template <auto M>
struct MethodTraits {
    static constexpr bool supported = false;
    static constexpr bool hasArg = false;
};
template <class C, void (C::*M)()>
struct MethodTraits<M> {
    using Class = C;
    static constexpr bool supported = true;
    static constexpr bool hasArg = false;
};
template <class C, class A, void (C::*M)(A)>
struct MethodTraits<M> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
    static constexpr bool supported = true;
    static constexpr bool hasArg = true;
};
}  // namespace detail

namespace detail {
// The description of operation M of class T, invoked through T's base: Component or Asset.
template <class Base, class T, auto M>
OperationInfo operation(std::string name) {
    using Traits = MethodTraits<M>;
    static_assert(Traits::supported,
                  "a bound operation is a non-const member function returning void with no parameter or one: "
                  "wrap other signatures in such a function");
    OperationInfo info;
    info.name = std::move(name);
    if constexpr (Traits::hasArg) {
        using A = typename Traits::Arg;
        info.arg = ArgTraits<A>::kind;
        if constexpr (std::is_enum_v<A>) info.enumType = typeid(A);
        if constexpr (std::is_pointer_v<A> && !std::is_same_v<A, SceneObject*>) {
            using Target = std::remove_pointer_t<A>;
            info.argType = typeid(Target);
            info.takesComponent = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
        }
        if constexpr (!std::is_pointer_v<A> && !std::is_enum_v<A> && !std::is_arithmetic_v<A> &&
                      !std::is_same_v<A, std::string>) {
            using Target = typename A::element_type;
            info.argType = typeid(Target);
            info.takesAsset = [](const Asset& a) { return dynamic_cast<const Target*>(&a) != nullptr; };
        }
    }
    // Components and assets are invoked through their own base, so each keeps its pointer.
    constexpr auto call = [](Base& target, const BoundArgument& a) {
        auto& self = static_cast<typename Traits::Class&>(static_cast<T&>(target));
        if constexpr (Traits::hasArg) (self.*M)(ArgTraits<typename Traits::Arg>::get(a));
        else (self.*M)();
    };
    if constexpr (std::is_same_v<Base, Component>) info.invoke = call;
    else info.invokeOnAsset = call;
    return info;
}
}  // namespace detail

// ---- Types ----------------------------------------------------------------------------------------

// A component type (or interface) that a component needs beside it on its object.
struct RequiredComponent {
    std::type_index type;
    bool (*isMetBy)(const Component& candidate);
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<RequiredComponent> requiredComponents;
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

struct AssetTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::shared_ptr<Asset> (*create)() = nullptr;  // null for assets the engine loads from files
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;  // what bound event lists may call on an asset of this type
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    template <auto M>
    TypeBuilder& field(std::string name, NumberRange range = kDefaultNumberRange) {
        using V = std::remove_cvref_t<decltype(std::declval<T&>().*M)>;
        info_.fields.push_back({std::move(name), &fieldTypeOf<V>(),
                                [](void* o) -> void* { return &(static_cast<T*>(static_cast<Component*>(o))->*M); },
                                range});
        return *this;
    }
    template <auto M>
    TypeBuilder& op(std::string name) {
        info_.operations.push_back(detail::operation<Component, T, M>(std::move(name)));
        return *this;
    }
    // Registers the fields and operations of T's component base class B (B::Reflect) on T too, so
    // that a base lists its fields once for every subclass.
    template <class B>
    TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B> && !std::is_same_v<B, T>,
                      "inherits<B>() needs a component class B that T derives from");
        TypeBuilder<B> base(info_);
        B::Reflect(base);
        return *this;
    }
    // The scene may not hold a T on an object without a C (a component type or an interface).
    template <class C>
    TypeBuilder& requires_() {
        info_.requiredComponents.push_back(
            {typeid(C), [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    template <auto M>
    RecordBuilder& field(std::string name, NumberRange range = kDefaultNumberRange) {
        using V = std::remove_cvref_t<decltype(std::declval<R&>().*M)>;
        info_.fields.push_back(
            {std::move(name), &fieldTypeOf<V>(), [](void* o) -> void* { return &(static_cast<R*>(o)->*M); }, range});
        return *this;
    }

private:
    RecordInfo& info_;
};

template <class A>
class AssetTypeBuilder {
public:
    explicit AssetTypeBuilder(AssetTypeInfo& info) : info_(info) {}
    template <auto M>
    AssetTypeBuilder& field(std::string name, NumberRange range = kDefaultNumberRange) {
        using V = std::remove_cvref_t<decltype(std::declval<A&>().*M)>;
        info_.fields.push_back({std::move(name), &fieldTypeOf<V>(),
                                [](void* o) -> void* { return &(static_cast<A*>(static_cast<Asset*>(o))->*M); },
                                range});
        return *this;
    }
    template <auto M>
    AssetTypeBuilder& op(std::string name) {
        info_.operations.push_back(detail::operation<Asset, A, M>(std::move(name)));
        return *this;
    }

private:
    AssetTypeInfo& info_;
};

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
    template <class E>
    const EnumInfo& enumeration(std::string name, std::vector<std::pair<std::string, E>> values) {
        if (const EnumInfo* known = enumInfo(typeid(E))) return *known;
        nameType(typeid(E), name);
        EnumInfo& info = enums_[typeid(E)];
        info.name = std::move(name);
        for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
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

// ---- Field type descriptors ---------------------------------------------------------------------

namespace detail {
template <class V, FieldKind K>
struct ValueType final : FieldType {
    ValueType() : FieldType(K) {}
    void copy(void* dst, const void* src) const override { *static_cast<V*>(dst) = *static_cast<const V*>(src); }
};
template <class E>
struct EnumTypeOf final : EnumType {
    EnumTypeOf() : EnumType(typeid(E)) {}
    void copy(void* dst, const void* src) const override { *static_cast<E*>(dst) = *static_cast<const E*>(src); }
    int get(const void* f) const override { return static_cast<int>(*static_cast<const E*>(f)); }
    void set(void* f, int v) const override { *static_cast<E*>(f) = static_cast<E>(v); }
};
template <class E>
struct ListTypeOf final : ListType {
    ListTypeOf() : ListType(fieldTypeOf<E>()) {}
    using V = std::vector<E>;
    void copy(void* dst, const void* src) const override {
        const V& s = *static_cast<const V*>(src);
        V& d = *static_cast<V*>(dst);
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) element.copy(&d[i], &s[i]);
    }
    void remap(void* f, const RemapTable& t) const override {
        for (auto& e : *static_cast<V*>(f)) element.remap(&e, t);
    }
    std::size_t size(const void* l) const override { return static_cast<const V*>(l)->size(); }
    void resize(void* l, std::size_t n) const override { static_cast<V*>(l)->resize(n); }
    void* at(void* l, std::size_t i) const override { return &(*static_cast<V*>(l))[i]; }
};
template <class R>
struct RecordTypeOf final : RecordType {
    RecordTypeOf() : RecordType(typeid(R), recordInfoOf<R>()) {}
    void copy(void* dst, const void* src) const override { *static_cast<R*>(dst) = *static_cast<const R*>(src); }
    void remap(void* f, const RemapTable& t) const override {
        for (const FieldInfo& fi : record.fields) fi.type->remap(fi.address(f), t);
    }
};
template <class T>
struct ComponentRefTypeOf final : ComponentRefType {
    ComponentRefTypeOf() : ComponentRefType(typeid(T)) {}
    void copy(void* dst, const void* src) const override {
        *static_cast<Ref<T>*>(dst) = *static_cast<const Ref<T>*>(src);
    }
    bool set(void* f, Component* c) const override {
        if (!c) {
            static_cast<Ref<T>*>(f)->reset();
            return true;
        }
        T* t = dynamic_cast<T*>(c);
        if (!t) return false;
        *static_cast<Ref<T>*>(f) = Ref<T>(t, *c);
        return true;
    }
    Component* get(const void* f) const override {
        T* t = static_cast<const Ref<T>*>(f)->get();
        if constexpr (std::is_base_of_v<Component, T>) return t;
        else return t ? dynamic_cast<Component*>(t) : nullptr;
    }
    void remap(void* f, const RemapTable& table) const override {
        auto& ref = *static_cast<Ref<T>*>(f);
        T* raw = ref.get();
        if (!raw) return;
        Component* original;
        if constexpr (std::is_base_of_v<Component, T>) original = raw;
        else original = dynamic_cast<Component*>(raw);
        if (Component* copy = table.mapComponent(original)) set(f, copy);
    }
};
template <class A>
struct AssetRefTypeOf final : AssetRefType {
    AssetRefTypeOf() : AssetRefType(typeid(A)) {}
    void copy(void* dst, const void* src) const override {
        *static_cast<std::shared_ptr<A>*>(dst) = *static_cast<const std::shared_ptr<A>*>(src);
    }
    bool set(void* f, std::shared_ptr<Asset> asset) const override {
        if (!asset) {
            static_cast<std::shared_ptr<A>*>(f)->reset();
            return true;
        }
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) return false;
        *static_cast<std::shared_ptr<A>*>(f) = std::move(typed);
        return true;
    }
    const Asset* get(const void* f) const override { return static_cast<const std::shared_ptr<A>*>(f)->get(); }
};

template <class T> struct IsVector : std::false_type {};
template <class E> struct IsVector<std::vector<E>> : std::true_type { using Element = E; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Target = T; };
}  // namespace detail

template <class T>
const FieldType& fieldTypeOf() {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) { static const ValueType<T, FieldKind::Bool> t; return t; }
    else if constexpr (std::is_same_v<T, int>) { static const ValueType<T, FieldKind::Int> t; return t; }
    else if constexpr (std::is_same_v<T, float>) { static const ValueType<T, FieldKind::Float> t; return t; }
    else if constexpr (std::is_same_v<T, std::string>) { static const ValueType<T, FieldKind::String> t; return t; }
    else if constexpr (std::is_same_v<T, Vec2>) { static const ValueType<T, FieldKind::Vec2> t; return t; }
    else if constexpr (std::is_same_v<T, Vec3>) { static const ValueType<T, FieldKind::Vec3> t; return t; }
    else if constexpr (std::is_same_v<T, Quat>) { static const ValueType<T, FieldKind::Quat> t; return t; }
    else if constexpr (std::is_same_v<T, Color>) { static const ValueType<T, FieldKind::Color> t; return t; }
    else if constexpr (std::is_same_v<T, LayerMask>) { static const ValueType<T, FieldKind::LayerMask> t; return t; }
    else if constexpr (std::is_same_v<T, BoundEvent>) { static const BoundEventType t; return t; }
    else if constexpr (std::is_same_v<T, Ref<SceneObject>>) { static const ObjectRefType t; return t; }
    else if constexpr (std::is_enum_v<T>) { static const EnumTypeOf<T> t; return t; }
    else if constexpr (IsVector<T>::value) { static const ListTypeOf<typename IsVector<T>::Element> t; return t; }
    else if constexpr (IsRef<T>::value) { static const ComponentRefTypeOf<typename IsRef<T>::Target> t; return t; }
    else if constexpr (IsSharedPtr<T>::value) {
        static_assert(std::is_base_of_v<Asset, typename IsSharedPtr<T>::Target>, "shared fields must hold assets");
        static const AssetRefTypeOf<typename IsSharedPtr<T>::Target> t;
        return t;
    } else {
        static_assert(!std::is_pointer_v<T>,
                      "a field may not be a raw pointer: hold an engine::Ref<T> to a component, interface or "
                      "object, or a std::shared_ptr to an asset");
        static_assert(!std::is_floating_point_v<T>, "a number field with a fraction is a float");
        static_assert(!std::is_integral_v<T>, "a whole-number field is an int (or a bool)");
        static_assert(std::is_class_v<T>, "a field is a value, reference, list, record or bound event list");
        static_assert(requires(RecordBuilder<T>& b) { T::Reflect(b); },
                      "a record field's type needs static void Reflect(engine::RecordBuilder<R>&) listing its fields");
        static const RecordTypeOf<T> t;
        return t;
    }
}

}  // namespace engine
