#pragma once
// ReflectChain: the links every builder's chain shares, field<&T::x>("x") and (where the type has
// operations: components and data assets, not records) op<&T::f>("f").

#include <string>
#include <utility>

#include "engine/core/field_info.hpp"
#include "engine/core/member_field.hpp"
#include "engine/core/member_operation.hpp"

namespace engine::detail {

// Builder: the chain's own class, which each link hands back; Info: the description it fills;
// Base: what the runtime holds an Owner by (Component, Asset, or the record itself).
template <class Builder, class Info, class Base, class Owner>
class ReflectChain {
public:
    explicit ReflectChain(Info& info) : info_(info) {}
    template <auto M>
    Builder& field(std::string name, NumberRange range = kDefaultNumberRange) {
        info_.fields.push_back(memberField<Base, Owner, M>(std::move(name), range));
        return static_cast<Builder&>(*this);
    }
    template <auto M>
        requires requires(Info& i) { i.operations; }
    Builder& op(std::string name) {
        info_.operations.push_back(memberOperation<Base, Owner, M>(std::move(name)));
        return static_cast<Builder&>(*this);
    }

protected:
    Info& info_;
};

}  // namespace engine::detail
