#pragma once
// FieldType: how a field's value is stored, one static instance per C++ field type
// (fieldTypeOf<T>() in field_type_of.hpp makes them). The kinds that the scene loader must look
// into (enumerations, lists, records, references, bound event lists) each add what it needs.

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Asset;
class Component;
class RemapTable;
class SceneObject;
class TypeRegistry;
struct RecordInfo;

enum class FieldKind {
    Bool, Int, Float, String, Enum, Vec2, Vec3, Quat, Color, LayerMask,
    List, Record, ObjectRef, ComponentRef, AssetRef, BoundEvent
};

struct FieldType {
    FieldKind kind;
    explicit FieldType(FieldKind k) : kind(k) {}
    virtual ~FieldType() = default;
    virtual void copy(void* dst, const void* src) const = 0;
    // Points references into a copied tree at the copies.
    virtual void remap(void*, const RemapTable&) const {}
    // For messages, with the names `types` gives.
    virtual std::string describe(const TypeRegistry& types) const;
};

struct EnumType : FieldType {
    explicit EnumType(std::type_index e) : FieldType(FieldKind::Enum), enumType(e) {}
    std::type_index enumType;
    virtual int get(const void* field) const = 0;
    virtual void set(void* field, int value) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct ListType : FieldType {
    explicit ListType(const FieldType& e) : FieldType(FieldKind::List), element(e) {}
    const FieldType& element;
    virtual std::size_t size(const void* list) const = 0;
    virtual void resize(void* list, std::size_t n) const = 0;
    virtual void* at(void* list, std::size_t i) const = 0;
    std::string describe(const TypeRegistry& types) const override { return "list of " + element.describe(types); }
};

struct RecordType : FieldType {
    RecordType(std::type_index t, const RecordInfo& r) : FieldType(FieldKind::Record), recordType(t), record(r) {}
    std::type_index recordType;
    const RecordInfo& record;
    std::string describe(const TypeRegistry& types) const override;
};

struct ObjectRefType : FieldType {
    ObjectRefType() : FieldType(FieldKind::ObjectRef) {}
    void copy(void* dst, const void* src) const override;
    void remap(void* field, const RemapTable& t) const override;
    void set(void* field, SceneObject* object) const;
    std::string describe(const TypeRegistry&) const override { return "object reference"; }
};

struct ComponentRefType : FieldType {
    ComponentRefType(std::type_index t) : FieldType(FieldKind::ComponentRef), target(t) {}
    std::type_index target;
    // False when `c` is not (and does not implement) the target type.
    virtual bool set(void* field, Component* c) const = 0;
    virtual Component* get(const void* field) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct AssetRefType : FieldType {
    AssetRefType(std::type_index t) : FieldType(FieldKind::AssetRef), target(t) {}
    std::type_index target;
    virtual bool set(void* field, std::shared_ptr<Asset> asset) const = 0;
    virtual const Asset* get(const void* field) const = 0;
    std::string describe(const TypeRegistry& types) const override;
};

struct BoundEventType : FieldType {
    BoundEventType() : FieldType(FieldKind::BoundEvent) {}
    void copy(void* dst, const void* src) const override;
    void remap(void* field, const RemapTable& t) const override;
    std::string describe(const TypeRegistry&) const override { return "bound event list"; }
};

}  // namespace engine
