#pragma once
// The FieldInfo of a data member: what a builder's field<&T::x>("x") records, for components,
// assets and records alike.

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/field_info.hpp"
#include "engine/core/field_type_of.hpp"

namespace engine::detail {

// Member M of Owner, whose address the runtime hands over as a Base* (Component, Asset, or the
// record itself) turned into void*.
template <class Base, class Owner, auto M>
FieldInfo memberField(std::string name, NumberRange range) {
    using V = std::remove_cvref_t<decltype(std::declval<Owner&>().*M)>;
    return {std::move(name), &fieldTypeOf<V>(),
            [](void* o) -> void* { return &(static_cast<Owner*>(static_cast<Base*>(o))->*M); }, range};
}

}  // namespace engine::detail
