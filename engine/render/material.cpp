/*
 * Stores a material's values in a small list searched by identifier, and finds its draw procedure
 * by name. The lookup happens when the name is set and drawing calls the stored pointer, so a
 * procedure must be registered before a material names it. Setters create a missing property;
 * getters leave the list alone.
 */
#include "engine/render/material.hpp"

#include <map>

#include "engine/render/radial_ring.hpp"

namespace engine {

int Material::propertyId(std::string_view name) {
    // Identifiers count up from 1 in order of first use, so they can differ between runs and
    // should not be saved.
    static std::map<std::string, int, std::less<>> ids;
    if (auto it = ids.find(name); it != ids.end()) return it->second;
    const int id = int(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

Material::Material(std::string procedure) { setProcedure(std::move(procedure)); }

void Material::setProcedure(std::string name) {
    procedureName_ = std::move(name);
    procedure_ = DrawProcedures::global().find(procedureName_);
}

const Material::Property* Material::find(int id) const {
    for (const Property& p : properties_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Material::Property& Material::slot(int id) {
    for (Property& p : properties_) {
        if (p.id == id) return p;
    }
    // Adding may move the whole list, so a returned reference holds only until the next new
    // property.
    return properties_.emplace_back(Property{id, {}});
}

// Overwrites all four components: after a vector of 1, 2, 3, 4, setting 9 leaves 9, 0, 0, 0.
void Material::setFloat(int id, float value) { slot(id).value = {value, 0, 0, 0}; }

float Material::getFloat(int id) const {
    const Property* p = find(id);
    return p ? p->value.x : 0.0f;
}

void Material::setVector(int id, Float4 value) { slot(id).value = value; }

Float4 Material::getVector(int id) const {
    const Property* p = find(id);
    return p ? p->value : Float4{};
}

void Material::draw(DrawList& list, const PixelRect& rect, Color tint) const {
    if (procedure_) procedure_(list, *this, rect, tint);
}

DrawProcedures& DrawProcedures::global() {
    static DrawProcedures procedures;
    return procedures;
}

DrawProcedures::DrawProcedures() { add(std::string(kRadialRingProcedure), &drawRadialRing); }

void DrawProcedures::add(std::string name, DrawProcedure procedure) {
    for (auto& [n, p] : procedures_) {
        if (n == name) {
            p = procedure;
            return;
        }
    }
    procedures_.emplace_back(std::move(name), procedure);
}

DrawProcedure DrawProcedures::find(std::string_view name) const {
    for (const auto& [n, p] : procedures_) {
        if (n == name) return p;
    }
    return nullptr;
}

}  // namespace engine
