/*
 * Turns a member function pointer, known at compile time, into a runtime description that can be
 * called with a type-erased argument. MethodTraits takes the pointer apart into class and
 * parameter, and ArgTraits maps the parameter to an ArgKind and to the way its value is taken out
 * of a BoundArgument. memberOperation joins the two, adding type information and acceptance tests
 * for the argument. Signature mistakes surface at compile time, while a component or asset of the
 * wrong type reaches the function as null.
 */
#pragma once
// The OperationInfo of a member function: what the builders' op<&T::f>("f") records. A bound
// operation returns void and takes nothing or one bool, int, float, std::string, enumeration,
// SceneObject*, pointer to a component or interface, or std::shared_ptr to an asset type; anything
// else fails to compile with a message that says so.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/core/asset.hpp"
#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/operation_info.hpp"
#include "engine/core/ref.hpp"

namespace engine::detail {

// Declared first so that the exact types below can be specialised before the general template that
// handles enumerations, pointers and assets.
template <class A>
struct ArgTraits;
// std::get throws when the argument holds another alternative, so the caller must supply a value
// of the kind recorded in `kind`; nothing is converted between bool, int and float.
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; static bool get(const BoundArgument& a) { return std::get<bool>(a); } };
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; static int get(const BoundArgument& a) { return std::get<int>(a); } };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; static float get(const BoundArgument& a) { return std::get<float>(a); } };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; static const std::string& get(const BoundArgument& a) { return std::get<std::string>(a); } };
// Needs its own specialisation: the general template would accept this pointer too, but label it a
// Component.
template <> struct ArgTraits<SceneObject*> { static constexpr ArgKind kind = ArgKind::Object; static SceneObject* get(const BoundArgument& a) { return std::get<Ref<SceneObject>>(a).get(); } };

template <class T>
constexpr bool isAssetPointer() {
    if constexpr (requires { typename T::element_type; }) {
        // Having element_type is not enough, since std::unique_ptr has it as well; the type must
        // be exactly a shared_ptr, and its element must derive from Asset.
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
    // Enumerations travel as Int; the assertion above leaves asset pointers as the last case.
    static constexpr ArgKind kind = std::is_enum_v<T> ? ArgKind::Int
                                    : std::is_pointer_v<T> ? ArgKind::Component
                                                           : ArgKind::Asset;
    static T get(const BoundArgument& a) {
        if constexpr (std::is_enum_v<T>) {
            // The number is cast unchecked, so one that matches no enumerator still reaches the
            // function.
            return static_cast<T>(std::get<int>(a));
        } else if constexpr (std::is_pointer_v<T>) {
            Component* c = std::get<Ref<Component>>(a).get();
            // A dynamic cast can reach an interface that does not itself derive from Component; it
            // gives null when the component does not implement it.
            return c ? dynamic_cast<T>(c) : nullptr;
        } else {
            using AssetT = typename T::element_type;
            return std::dynamic_pointer_cast<AssetT>(std::get<std::shared_ptr<Asset>>(a));
        }
    }
};

// Catches whatever the two specialisations below do not match, such as const functions, other
// return types or two parameters, so that memberOperation can refuse it with a readable message.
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
// Arg drops const and references, so a `const std::string&` parameter finds the std::string
// traits.
template <class C, class A, void (C::*M)(A)>
struct MethodTraits<M> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
    static constexpr bool supported = true;
    static constexpr bool hasArg = true;
};

// The description of operation M of class T, invoked through T's base: Component or Asset.
template <class Base, class T, auto M>
OperationInfo memberOperation(std::string name) {
    using Traits = MethodTraits<M>;
    static_assert(Traits::supported,
                  "a bound operation is a non-const member function returning void with no parameter or one: "
                  "wrap other signatures in such a function");
    OperationInfo info;
    info.name = std::move(name);
    if constexpr (Traits::hasArg) {
        using A = typename Traits::Arg;
        info.arg = ArgTraits<A>::kind;
        // `arg` says just Int for an enumeration, so the actual type is recorded beside it.
        if constexpr (std::is_enum_v<A>) info.enumType = typeid(A);
        if constexpr (std::is_pointer_v<A> && !std::is_same_v<A, SceneObject*>) {
            using Target = std::remove_pointer_t<A>;
            info.argType = typeid(Target);
            // Makes the same cast as ArgTraits::get, so a component can be tested against the
            // parameter type without invoking the operation.
            info.takesComponent = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
        }
        // Excluding the other kinds leaves shared_ptr parameters, the ones with an element_type to
        // name.
        if constexpr (!std::is_pointer_v<A> && !std::is_enum_v<A> && !std::is_arithmetic_v<A> &&
                      !std::is_same_v<A, std::string>) {
            using Target = typename A::element_type;
            info.argType = typeid(Target);
            info.takesAsset = [](const Asset& a) { return dynamic_cast<const Target*>(&a) != nullptr; };
        }
    }
    // Components and assets are invoked through their own base, so each keeps its pointer.
    constexpr auto call = [](Base& target, const BoundArgument& a) {
        // Goes down to T first, then to the class that declares the function, which may be a base
        // of T unrelated to Base. The casts are unchecked: the target must really be a T.
        auto& self = static_cast<typename Traits::Class&>(static_cast<T&>(target));
        if constexpr (Traits::hasArg) (self.*M)(ArgTraits<typename Traits::Arg>::get(a));
        else (self.*M)();
    };
    // One invoker is filled according to Base; the other keeps its default.
    if constexpr (std::is_same_v<Base, Component>) info.invoke = call;
    else info.invokeOnAsset = call;
    return info;
}

}  // namespace engine::detail
