/*
 * Answers lookups by name and by type over the registered descriptions, and gives object
 * references and bound events their type-erased copy and remap. Fields arrive as void pointers, so
 * a caller must pass the address of exactly the C++ type that the descriptor stands for. All kinds
 * of type share one table of names, guarded by nameType; component, enumeration and asset
 * registration call it before storing a description, so a refused name leaves none behind.
 */
#include "engine/core/type_registry.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

const std::pair<std::string, int>* EnumInfo::byName(std::string_view n) const {
    for (const auto& v : values) {
        if (v.first == n) return &v;
    }
    return nullptr;
}

const std::pair<std::string, int>* EnumInfo::byValue(int value) const {
    // Several names may share a value; the one listed first is returned.
    for (const auto& v : values) {
        if (v.second == value) return &v;
    }
    return nullptr;
}

namespace {
// The entry of `list` called `n`, or null.
template <class T>
const T* named(const std::vector<T>& list, std::string_view n) {
    // The result points into the vector, so adding an entry may invalidate it. The first of equal
    // names wins, so the order of field and inherits calls in a Reflect decides between a class's
    // field and its base's.
    for (const T& entry : list) {
        if (entry.name == n) return &entry;
    }
    return nullptr;
}
}  // namespace

const FieldInfo* RecordInfo::field(std::string_view n) const { return named(fields, n); }
const FieldInfo* TypeInfo::field(std::string_view n) const { return named(fields, n); }
const OperationInfo* TypeInfo::operation(std::string_view n) const { return named(operations, n); }
const FieldInfo* AssetTypeInfo::field(std::string_view n) const { return named(fields, n); }
const OperationInfo* AssetTypeInfo::operation(std::string_view n) const { return named(operations, n); }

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
        // The kinds not listed above describe themselves in overrides of their own.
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
    // An object outside the copied tree maps to null and the reference is left alone, so copy and
    // original then share it.
    if (SceneObject* copy = t.mapObject(ref.get())) ref = Ref<SceneObject>(copy);
}

void ObjectRefType::set(void* field, SceneObject* object) const {
    *static_cast<Ref<SceneObject>*>(field) = Ref<SceneObject>(object);
}

void BoundEventType::copy(void* dst, const void* src) const {
    *static_cast<BoundEvent*>(dst) = *static_cast<const BoundEvent*>(src);
}

void BoundEventType::remap(void* field, const RemapTable& t) const {
    // Target and argument are remapped independently: a call may keep a target outside the tree
    // while its argument moves to the copy.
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

bool OperationInfo::accepts(const BoundArgument& a) const {
    // Compares only the kind held, with no conversion: an int is refused where a Float is wanted,
    // and an empty Ref<Component> passes for Component. Whether the object fits argType is left to
    // takesComponent and takesAsset. Invoking with a refused argument would make std::get throw.
    switch (arg) {
        case ArgKind::None: return std::holds_alternative<std::monostate>(a);
        case ArgKind::Bool: return std::holds_alternative<bool>(a);
        case ArgKind::Int: return std::holds_alternative<int>(a);
        case ArgKind::Float: return std::holds_alternative<float>(a);
        case ArgKind::String: return std::holds_alternative<std::string>(a);
        case ArgKind::Object: return std::holds_alternative<Ref<SceneObject>>(a);
        case ArgKind::Component: return std::holds_alternative<Ref<Component>>(a);
        case ArgKind::Asset: return std::holds_alternative<std::shared_ptr<Asset>>(a);
    }
    return false;
}

void TypeRegistry::nameType(std::type_index type, const std::string& name) {
    // The table is keyed by type, so finding who holds a name takes a full scan, done before
    // anything is written. A type may repeat its own name, or replace it with a free one.
    for (const auto& [other, taken] : names_) {
        if (taken == name && other != type) {
            throw std::logic_error("cannot register " + readableTypeName(type) + " as \"" + name +
                                   "\": the name is taken by " + readableTypeName(other));
        }
    }
    names_[type] = name;
}

TypeInfo& TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    // Taken before info is moved away below. The TypeInfo stays at the same heap address, so the
    // pointers in byName_ and order_ remain good.
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    order_.push_back(&ref);
    // The type must be new here: emplace does not replace an existing entry, and the rejected info
    // would be freed while the two indexes still point at it. The component template checks
    // findMutable first for this.
    byType_.emplace(ref.type, std::move(info));
    return ref;
}

TypeInfo* TypeRegistry::findMutable(std::type_index type) {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    // The map's std::less<> allows the search by string_view without building a std::string.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const AssetTypeInfo* TypeRegistry::findAsset(std::string_view name) const {
    // Assets have no index by name, so this scans; nameType keeps their names distinct, so at most
    // one matches.
    for (const auto& [type, info] : assets_) {
        if (info->name == name) return info.get();
    }
    return nullptr;
}

const AssetTypeInfo* TypeRegistry::findAsset(std::type_index type) const {
    auto it = assets_.find(type);
    return it == assets_.end() ? nullptr : it->second.get();
}

const EnumInfo* TypeRegistry::enumInfo(std::type_index type) const {
    auto it = enums_.find(type);
    // Points into a map node, which stays in place as further enumerations are registered.
    return it == enums_.end() ? nullptr : &it->second;
}

std::string TypeRegistry::nameOf(std::type_index type) const {
    // Looks in names_ rather than byType_, because interfaces and records are named only there.
    auto it = names_.find(type);
    return it == names_.end() ? readableTypeName(type) : it->second;
}

}  // namespace engine
