/*
 * Keeps properties in an unsorted vector searched by identifier: reads go through find and fall
 * back to zero, writes through slot, which adds a missing one.
 */
#include "engine/render/material.hpp"

namespace engine {

const Material::Property* Material::find(int id) const {
    for (const Property& p : properties_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// The reference holds until the next new property, which may move the elements.
Material::Property& Material::slot(int id) {
    for (Property& p : properties_) {
        if (p.id == id) return p;
    }
    return properties_.emplace_back(Property{id, {}});
}

// Overwrites y, z and w too.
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
    if (procedure_) procedure_->draw(list, *this, rect, tint);
}

}  // namespace engine
