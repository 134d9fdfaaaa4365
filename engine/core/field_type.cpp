/*
 * Message texts for the field kinds, with the copying and remapping of the two kinds stored as one
 * fixed C++ type: object references and bound event lists. Each void pointer is cast without a
 * check, so it must point to a field of the type this FieldType stands for. Remapping asks the
 * table for the copy of whatever is referenced; on null the reference stays as it is, so one that
 * leads out of the copied tree keeps its target.
 */
#include "engine/core/field_type.hpp"

#include "engine/core/bound_event.hpp"
#include "engine/core/remap_table.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

std::string FieldType::describe(const TypeRegistry&) const {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::String: return "string";
        case FieldKind::Vec2: return "2D vector";
        case FieldKind::Vec3: return "3D vector";
        case FieldKind::Quat: return "quaternion";
        case FieldKind::Color: return "colour";
        case FieldKind::LayerMask: return "layer mask";
        // Enumerations, lists, records, references and bound event lists override describe, so
        // their kinds don't end here.
        default: return "value";
    }
}

std::string ComponentRefType::describe(const TypeRegistry& types) const { return "reference to " + types.nameOf(target); }

std::string AssetRefType::describe(const TypeRegistry& types) const { return "asset " + types.nameOf(target); }

std::string EnumType::describe(const TypeRegistry& types) const { return "enumeration " + types.nameOf(enumType); }

std::string RecordType::describe(const TypeRegistry& types) const { return "record " + types.nameOf(recordType); }

void ObjectRefType::copy(void* dst, const void* src) const {
    *static_cast<Ref<SceneObject>*>(dst) = *static_cast<const Ref<SceneObject>*>(src);
}

void ObjectRefType::remap(void* field, const RemapTable& t) const {
    auto& ref = *static_cast<Ref<SceneObject>*>(field);
    if (SceneObject* copy = t.mapObject(ref.get())) ref = Ref<SceneObject>(copy);
}

void ObjectRefType::set(void* field, SceneObject* object) const {
    *static_cast<Ref<SceneObject>*>(field) = Ref<SceneObject>(object);
}

void BoundEventType::copy(void* dst, const void* src) const {
    *static_cast<BoundEvent*>(dst) = *static_cast<const BoundEvent*>(src);
}

void BoundEventType::remap(void* field, const RemapTable& t) const {
    // A call can refer into the tree twice, through its target and through its argument. get_if
    // gives null unless the argument holds that kind of reference now, so other arguments pass
    // untouched.
    for (BoundCall& call : static_cast<BoundEvent*>(field)->calls()) {
        if (Component* copy = t.mapComponent(call.target.get())) call.target = Ref<Component>(copy);
        if (auto* object = std::get_if<Ref<SceneObject>>(&call.argument)) {
            if (SceneObject* o = t.mapObject(object->get())) *object = Ref<SceneObject>(o);
        }
        if (auto* component = std::get_if<Ref<Component>>(&call.argument)) {
            if (Component* c = t.mapComponent(component->get())) *component = Ref<Component>(c);
        }
    }
}

}  // namespace engine
