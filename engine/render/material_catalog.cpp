/*
 * Numbers property names and finds draw procedures by comparing names in turn.
 */
#include "engine/render/material_catalog.hpp"

#include "engine/core/runtime.hpp"
#include "engine/render/radial_ring.hpp"

namespace engine {

MaterialCatalog& MaterialCatalog::of(Runtime& runtime) { return runtime.local<MaterialCatalog>(); }

MaterialCatalog::MaterialCatalog() {
    // The ring's constructor calls propertyId here, so propertyIds_ must already exist; its five
    // names take identifiers 1 to 5.
    procedures_.emplace_back(std::string(kRadialRingProcedure), std::make_unique<RadialRing>(*this));
}

int MaterialCatalog::propertyId(std::string_view name) {
    if (auto it = propertyIds_.find(name); it != propertyIds_.end()) return it->second;
    // Names are not removed, so size plus one is unused.
    const int id = int(propertyIds_.size()) + 1;
    propertyIds_.emplace(std::string(name), id);
    return id;
}

const DrawProcedure* MaterialCatalog::findProcedure(std::string_view name) const {
    for (const auto& [n, p] : procedures_) {
        if (n == name) return p.get();
    }
    return nullptr;
}

}  // namespace engine
