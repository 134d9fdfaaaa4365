#pragma once
// AssetTypeBuilder<A>: the chain a data asset type's Reflect writes, naming its editor-set fields
// and the operations bound event lists may call on an asset of that type, as components do.

#include "engine/core/asset.hpp"
#include "engine/core/asset_type_info.hpp"
#include "engine/core/reflect_chain.hpp"

namespace engine {

template <class A>
class AssetTypeBuilder : public detail::ReflectChain<AssetTypeBuilder<A>, AssetTypeInfo, Asset, A> {
public:
    using detail::ReflectChain<AssetTypeBuilder<A>, AssetTypeInfo, Asset, A>::ReflectChain;
};

}  // namespace engine
