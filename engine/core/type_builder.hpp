#pragma once
// TypeBuilder<T>: the chain a component type's Reflect writes, in one place next to its class,
// naming its editor-set fields (numbers with the range scene data may give them,
// kDefaultNumberRange unless said) and the operations bound event lists may call:
//
//   void Door::Reflect(engine::TypeBuilder<Door>& t) {
//       t.field<&Door::_speed>("_speed", {0, 100})
//        .op<&Door::Open>("Open");
//   }
//
// A field's default is the value the class gives it in code. The registry calls Reflect when the
// type is registered (TypeRegistry::component).

#include <type_traits>
#include <typeindex>

#include "engine/core/component.hpp"
#include "engine/core/reflect_chain.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

template <class T>
class TypeBuilder : public detail::ReflectChain<TypeBuilder<T>, TypeInfo, Component, T> {
public:
    using detail::ReflectChain<TypeBuilder<T>, TypeInfo, Component, T>::ReflectChain;
    // Registers the fields and operations of T's component base class B (B::Reflect) on T too, so
    // that a base lists its fields once for every subclass.
    template <class B>
    TypeBuilder& inherits() {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B> && !std::is_same_v<B, T>,
                      "inherits<B>() needs a component class B that T derives from");
        TypeBuilder<B> base(this->info_);
        B::Reflect(base);
        return *this;
    }
    // The scene may not hold a T on an object without a C (a component type or an interface).
    template <class C>
    TypeBuilder& requires_() {
        this->info_.requiredComponents.push_back(
            {typeid(C), [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; }});
        return *this;
    }
};

}  // namespace engine
