/*
 * Turns a C++ type into operations on a field reached through a void pointer. fieldTypeOf picks a
 * class from detail by compile-time tests on T and keeps one constant instance in a function-local
 * static, so repeated calls give the same address. A list asks fieldTypeOf again for its element
 * type and a record walks its listed fields, so remapping descends through nested values to the
 * references inside them. The casts are unchecked: a field must be used with the FieldType made
 * for its own type.
 */
#pragma once
// fieldTypeOf<T>(): the one FieldType that stores a field of C++ type T. Values (bool, int, float,
// string, vectors, quaternions, colours, layer masks), enumerations, lists of any of these, records,
// references to objects, components, interfaces and assets, and bound event lists; any other type
// fails to compile with a message that says what to hold instead.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/field_type.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/math.hpp"
#include "engine/core/record_info.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/remap_table.hpp"

namespace engine {

// A declaration is enough here: fieldTypeOf only tests that a call taking a reference to it
// compiles.
template <class R>
class RecordBuilder;

// Declared ahead because ListTypeOf's constructor calls it for the element, while its definition
// below needs ListTypeOf.
template <class T>
const FieldType& fieldTypeOf();

namespace detail {
// For values that hold no references: plain assignment copies them, and the inherited remap, which
// does nothing, is right for them.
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
    // The number is cast without a look at E's named values, so the caller must have checked it.
    // With an unsigned one-byte underlying type, 300 would be stored as 44.
    void set(void* f, int v) const override { *static_cast<E*>(f) = static_cast<E>(v); }
};
template <class E>
struct ListTypeOf final : ListType {
    ListTypeOf() : ListType(fieldTypeOf<E>()) {}
    using V = std::vector<E>;
    void copy(void* dst, const void* src) const override {
        const V& s = *static_cast<const V*>(src);
        V& d = *static_cast<V*>(dst);
        // Takes on the source's length first, dropping surplus elements or adding default ones, so
        // that each index below exists in both lists.
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) element.copy(&d[i], &s[i]);
    }
    void remap(void* f, const RemapTable& t) const override {
        for (auto& e : *static_cast<V*>(f)) element.remap(&e, t);
    }
    std::size_t size(const void* l) const override { return static_cast<const V*>(l)->size(); }
    void resize(void* l, std::size_t n) const override { static_cast<V*>(l)->resize(n); }
    // The index is not checked, and a later resize may move the elements, which leaves this
    // pointer dangling.
    void* at(void* l, std::size_t i) const override { return &(*static_cast<V*>(l))[i]; }
};
template <class R>
struct RecordTypeOf final : RecordType {
    RecordTypeOf() : RecordType(typeid(R), recordInfoOf<R>()) {}
    void copy(void* dst, const void* src) const override { *static_cast<R*>(dst) = *static_cast<const R*>(src); }
    // copy assigns the whole R, but this reaches only the fields in its record info: a reference
    // missing from that list still points at the original after a tree is copied.
    void remap(void* f, const RemapTable& t) const override {
        for (const FieldInfo& fi : record.fields) fi.type->remap(fi.address(f), t);
    }
};
// T is a component class or an interface that need not derive from Component, hence the two ways
// of getting from a T to its Component below.
template <class T>
struct ComponentRefTypeOf final : ComponentRefType {
    ComponentRefTypeOf() : ComponentRefType(typeid(T)) {}
    void copy(void* dst, const void* src) const override {
        *static_cast<Ref<T>*>(dst) = *static_cast<const Ref<T>*>(src);
    }
    bool set(void* f, Component* c) const override {
        // Null is a valid value: it empties the reference and counts as success.
        if (!c) {
            static_cast<Ref<T>*>(f)->reset();
            return true;
        }
        // A dynamic_cast can cross from Component to an interface the same object implements. When
        // it fails, the field keeps its old value.
        T* t = dynamic_cast<T*>(c);
        if (!t) return false;
        *static_cast<Ref<T>*>(f) = Ref<T>(t, *c);
        return true;
    }
    Component* get(const void* f) const override {
        T* t = static_cast<const Ref<T>*>(f)->get();
        // A component converts implicitly, null included; an interface needs a run-time cast to
        // find the Component of the same object.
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
        // The table deals in Components, so set casts the copy back to T. For an interface that
        // address can differ from the Component's. With no copy in the table the reference stays.
        if (Component* copy = table.mapComponent(original)) set(f, copy);
    }
};
// Copying shares the asset rather than duplicating it, and remap is not overridden, so a copied
// tree uses the same assets as its original.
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
        // The typed pointer shares ownership with the one passed in; on a mismatch the field keeps
        // the asset it had.
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) return false;
        *static_cast<std::shared_ptr<A>*>(f) = std::move(typed);
        return true;
    }
    const Asset* get(const void* f) const override { return static_cast<const std::shared_ptr<A>*>(f)->get(); }
};

// These match exact forms only: a vector with its own allocator is no IsVector, and a
// const-qualified Ref is no IsRef.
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
    // Order matters: Ref<SceneObject> must be met before the general IsRef test, which would make
    // it a component reference, and BoundEvent before the last branch, which would take it for a
    // record. Branches not chosen are discarded, so their assertions don't fire.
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
        // AssetRefTypeOf hands the pointer out as a const Asset* and casts to it from a
        // shared_ptr<Asset>, so the target must derive from Asset.
        static_assert(std::is_base_of_v<Asset, typename IsSharedPtr<T>::Target>, "shared fields must hold assets");
        static const AssetRefTypeOf<typename IsSharedPtr<T>::Target> t;
        return t;
    } else {
        // Whatever no test above took lands here. bool, int and float are gone by now, so a double
        // meets the second assertion and a short or an unsigned the third; only a class gets as
        // far as the Reflect test.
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
