// Field values of the scene file: one reader per field kind, and the calls of bound event lists.

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scene/load_context.hpp"

namespace engine::sceneload {

namespace {

// Never returns, because fail throws. The readers rely on this: the line after a failed type check
// can use the value as the type it was checked for.
[[noreturn]] void wrongType(const std::string& pointer, const std::string& expected, const Json& got) {
    fail(pointer, "expected " + expected + ", got " + kindOf(got));
}

// Colours, quaternions and call arguments have no range of their own; floats keep them finite.
constexpr NumberRange kAnyNumber{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

// "1000000", "0.001", "1e+38": whole numbers in full, others as %g writes them.
std::string numberText(double d) {
    // The size test comes first because converting a double beyond the range of int64 is
    // undefined. 2.5 differs from its floor and goes on to %g, as does anything from 1e15 up.
    if (std::fabs(d) < 1e15 && d == std::floor(d)) return std::to_string(std::int64_t(d));
    char text[32];
    std::snprintf(text, sizeof text, "%g", d);
    return text;
}

// Both ends belong to the range. The test is written as "inside, so return", which makes NaN fail
// too, since its comparisons are false.
void checkRange(double d, const std::string& pointer, const NumberRange& range) {
    if (d >= range.min && d <= range.max) return;
    fail(pointer, numberText(d) + " is out of range (" + numberText(range.min) + " to " + numberText(range.max) + ")");
}

float readFloat(const Json& v, const std::string& pointer, const NumberRange& range) {
    if (!v.is_number()) wrongType(pointer, "float", v);
    const double d = v.get<double>();
    // Checked on the double, before narrowing: 1e39 is a valid double but has no finite float. The
    // field's own range comes second, so a number too large for a float gets this message whatever
    // the field allows.
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) fail(pointer, "number out of float range");
    checkRange(d, pointer, range);
    return float(d);
}

// A whole number within [min, max].
std::int64_t readWhole(const Json& v, const std::string& pointer, const std::string& what, std::int64_t min,
                       std::int64_t max) {
    // True for signed and unsigned JSON integers alike. 3.0 is stored as a float and is refused,
    // even though its value is whole.
    if (!v.is_number_integer()) wrongType(pointer, what, v);
    // Values stored as unsigned are compared as unsigned, because one above the int64 maximum
    // would turn negative if read as signed and could slip under max. They need no test against
    // min, as the callers pass either 0 or the lowest int there. max must not be negative, or its
    // cast would become huge.
    const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(max)
                                                : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
    if (!inRange) fail(pointer, "number out of " + what + " range");
    return v.get<std::int64_t>();
}

// The limits of int are tested before the field's range, so the final cast cannot lose anything. A
// double holds every 32-bit int exactly, so the range check works on the true value.
int readInt(const Json& v, const std::string& pointer, const NumberRange& range) {
    const auto n = readWhole(v, pointer, "int", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    checkRange(double(n), pointer, range);
    return int(n);
}

// An array of min..max numbers into `out`; entries past the array's end keep their values.
void readNumbers(const Json& v, const std::string& pointer, const std::string& what, std::size_t min, std::size_t max,
                 float* out, const NumberRange& range = kAnyNumber) {
    // A wrong count is reported like a wrong type, so `what` should spell out the expected shape,
    // as in "2D vector [x, y]". Checking the size here also keeps the loop inside `out`, which
    // must have room for max floats.
    if (!v.is_array() || v.size() < min || v.size() > max) wrongType(pointer, what, v);
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = readFloat(v[i], child(pointer, i), range);
}

std::string enumNames(const EnumInfo& info) {
    std::string names;
    for (const auto& [n, value] : info.values) names += (names.empty() ? "" : ", ") + n;
    return names;
}

// Accepts the name of a value, not its number, and returns the number for the caller to store. The
// enumeration must be registered, otherwise there are no names to match and the load fails
// whatever the file says.
int readEnum(const LoadContext& context, std::type_index type, const Json& v, const std::string& pointer) {
    const EnumInfo* registered = context.types().enumInfo(type);
    if (!registered) fail(pointer, "enumeration " + context.types().nameOf(type) + " is not registered");
    const EnumInfo& info = *registered;
    if (!v.is_string()) wrongType(pointer, "enumeration " + info.name + " value name", v);
    const auto* value = info.byName(v.get_ref<const std::string&>());
    if (!value) {
        fail(pointer, "unknown value '" + v.get<std::string>() + "' of enumeration " + info.name + " (one of " +
                          enumNames(info) + ")");
    }
    return value->second;
}

// A string must parse as hex and an array must hold three or four numbers. Both forms end in the
// same Color, and other JSON types are refused by readNumbers with a message naming the two forms.
Color readColor(const Json& v, const std::string& pointer) {
    Color c;
    if (v.is_string()) {
        if (!Color::fromHex(v.get_ref<const std::string&>().c_str(), c)) {
            fail(pointer, "expected colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + v.get<std::string>() + "\"");
        }
        return c;
    }
    // Alpha starts at 1 and survives when only three numbers are given: [1, 0, 0] becomes {1, 0,
    // 0, 1}.
    float rgba[4] = {1, 1, 1, 1};
    readNumbers(v, pointer, "colour (\"#rrggbb\" or [r, g, b, a])", 3, 4, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Quat readQuat(const Json& v, const std::string& pointer) {
    if (v.is_object()) {
        // Rejects other keys first, so the only object that can still lack "euler" below is an
        // empty one.
        expectKeys(v, pointer, {"euler"});
        const Json* euler = member(v, "euler");
        if (!euler) fail(pointer, "expected {\"euler\": [x, y, z]}");
        float deg[3] = {0, 0, 0};
        readNumbers(*euler, child(pointer, "euler"), "3 Euler angles [x, y, z]", 3, 3, deg);
        return Quat::euler(deg[0], deg[1], deg[2]);
    }
    // All four starting values are overwritten, because exactly four numbers are required. The
    // order is x, y, z, w, with w last.
    float q[4] = {0, 0, 0, 1};
    readNumbers(v, pointer, "quaternion [x, y, z, w] or {\"euler\": [x, y, z]}", 4, 4, q);
    return {q[0], q[1], q[2], q[3]};
}

LayerMask readLayerMask(const LoadContext& context, const Json& v, const std::string& pointer) {
    // The integer form is the whole mask, not a layer number: 3 sets the two lowest bits. Negative
    // values are refused, so "all layers" is written 4294967295 rather than -1.
    if (v.is_number_integer()) return {std::uint32_t(readWhole(v, pointer, "layer mask bits", 0, 0xffffffff))};
    if (!v.is_array()) wrongType(pointer, "layer mask (bits or a list of layers)", v);
    LayerMask mask;
    // Each entry may be a number or a name, as context.layer resolves both. Bits are or-ed
    // together, so naming a layer twice changes nothing and order does not matter.
    for (std::size_t i = 0; i < v.size(); ++i) mask.bits |= LayerMask::of(context.layer(v[i], child(pointer, i))).bits;
    return mask;
}

// Binds the field to the object's first living component that fits. type.set is both the test and
// the write: it returns false for a component of the wrong type, and the search stops at the first
// success. The order of components therefore decides between several that match.
Component& componentOf(const LoadContext& context, const SceneObject& object, const ComponentRefType& type, void* field,
                       const std::string& pointer) {
    for (const auto& c : object.components()) {
        if (c->isAlive() && type.set(field, c.get())) return *c;
    }
    fail(pointer, "object '" + object.path() + "' has no " + context.types().nameOf(type.target));
}

void readAsset(const LoadContext& context, const Json& v, const std::string& pointer, const AssetRefType& type, void* field) {
    const std::shared_ptr<Asset>& asset = context.asset(v, pointer);
    if (!type.set(field, asset)) {
        // typeid is applied to the asset itself, not to the shared pointer, whose type would be
        // the same for every asset.
        const Asset& given = *asset;
        fail(pointer, "asset '" + asset->name() + "' is not a " + context.types().nameOf(type.target) + " (it is a " +
                          context.types().nameOf(typeid(given)) + ")");
    }
}

// Reads "arg" as the kind the operation declares, so the same JSON can be right for one operation
// and an error for another. A null `arg` means the key is absent. A key written with the value
// null is present: it is refused by operations without an argument and fails the type check of the
// others.
BoundArgument readArgument(const LoadContext& context, const OperationInfo& op, const Json* arg, const std::string& pointer) {
    if (op.arg == ArgKind::None) {
        if (arg) fail(pointer, "operation " + op.name + " takes no argument");
        return {};
    }
    if (!arg) fail(pointer, "operation " + op.name + " needs an argument");
    switch (op.arg) {
        case ArgKind::Bool:
            if (!arg->is_boolean()) wrongType(pointer, "bool", *arg);
            return arg->get<bool>();
        case ArgKind::Int:
            // Enumerations travel as ints. An enumType other than void marks such an operation,
            // whose argument must then be a value name instead of a number.
            return op.enumType != typeid(void) ? readEnum(context, op.enumType, *arg, pointer)
                                               : readInt(*arg, pointer, kAnyNumber);
        case ArgKind::Float: return readFloat(*arg, pointer, kAnyNumber);
        case ArgKind::String:
            if (!arg->is_string()) wrongType(pointer, "string", *arg);
            return arg->get<std::string>();
        // Unlike an object field, an object argument cannot be null: context.object accepts
        // nothing but a string that resolves.
        case ArgKind::Object: return Ref<SceneObject>(&context.object(*arg, pointer));
        case ArgKind::Component: {
            SceneObject& object = context.object(*arg, pointer);
            for (const auto& c : object.components()) {
                // takesComponent only answers whether the component fits, so the reference is made
                // here. As in componentOf, the first living match wins.
                if (c->isAlive() && op.takesComponent(*c)) return Ref<Component>(c.get());
            }
            fail(pointer, "object '" + object.path() + "' has no " + context.types().nameOf(op.argType));
        }
        case ArgKind::Asset: {
            const std::shared_ptr<Asset>& asset = context.asset(*arg, pointer);
            if (!op.takesAsset(*asset)) {
                fail(pointer, "asset '" + asset->name() + "' is not a " + context.types().nameOf(op.argType));
            }
            return asset;
        }
        case ArgKind::None: break;
    }
    return {};
}

// The operation the call names, of a component type or an asset type (`info` may be null: then it has none).
template <class Info>
const OperationInfo& operationOf(const Json& entry, const std::string& pointer, const std::string& typeName, const Info* info) {
    // The key and its type are checked before the lookup. With a null `info` any name ends as an
    // unknown operation, so an unregistered type needs no check of its own in the caller. The
    // result is a reference that callers store by address in a BoundCall, so the OperationInfo
    // must outlive the bound event.
    const Json* op = member(entry, "op");
    if (!op) fail(pointer, "a call needs \"op\"");
    if (!op->is_string()) wrongType(child(pointer, "op"), "operation name", *op);
    const OperationInfo* operation = info ? info->operation(op->get_ref<const std::string&>()) : nullptr;
    if (!operation) fail(child(pointer, "op"), "unknown operation '" + op->get<std::string>() + "' of " + typeName);
    return *operation;
}

// The argument is read by its kind first, then the operation itself has the last word through
// accepts. call.operation must already be set, because it tells how to read "arg".
BoundCall withArgument(const LoadContext& context, const Json& entry, const std::string& pointer, BoundCall call) {
    call.argument = readArgument(context, *call.operation, member(entry, "arg"), child(pointer, "arg"));
    if (!call.operation->accepts(call.argument)) fail(child(pointer, "arg"), "argument not accepted by " + call.operation->name);
    return call;
}

// {"asset": name, "op": ..., "arg": ...}: an operation of the asset's registered type.
BoundCall readAssetCall(const LoadContext& context, const Json& entry, const std::string& pointer) {
    expectKeys(entry, pointer, {"asset", "op", "arg"});
    // "asset" is dereferenced without a check because readCall comes here only when the key is
    // present. The key's value may still be of the wrong type, which context.asset reports.
    const std::shared_ptr<Asset>& asset = context.asset(*member(entry, "asset"), child(pointer, "asset"));
    const Asset& given = *asset;
    const AssetTypeInfo* info = context.types().findAsset(typeid(given));
    const OperationInfo& operation = operationOf(entry, pointer, context.types().nameOf(typeid(given)), info);
    return withArgument(context, entry, pointer, BoundCall(asset, &operation));
}

// The presence of "asset" picks the form of the call. An entry with both "asset" and "target" is
// therefore read as an asset call and fails there on the unknown key "target". The is_object test
// keeps member off other JSON types, which expectKeys then reports.
BoundCall readCall(const LoadContext& context, const Json& entry, const std::string& pointer) {
    if (entry.is_object() && member(entry, "asset")) return readAssetCall(context, entry, pointer);
    expectKeys(entry, pointer, {"target", "type", "op", "arg"});
    const Json* target = member(entry, "target");
    const Json* type = member(entry, "type");
    const Json* op = member(entry, "op");
    if (!target || !type || !op) fail(pointer, "a call needs \"target\", \"type\" and \"op\"");
    SceneObject& object = context.object(*target, child(pointer, "target"));
    if (!type->is_string()) wrongType(child(pointer, "type"), "component type name", *type);
    const TypeInfo* info = context.types().find(type->get_ref<const std::string&>());
    if (!info) fail(child(pointer, "type"), "unknown component type '" + type->get<std::string>() + "'");
    Component* component = nullptr;
    for (const auto& c : object.components()) {
        // Compares registry entries by address, so the component must report exactly the type
        // named in the file. The first living one is taken when the object has several.
        if (c->isAlive() && c->typeInfo() == info) {
            component = c.get();
            break;
        }
    }
    if (!component) fail(child(pointer, "target"), "object '" + object.path() + "' has no " + info->name);
    const OperationInfo& operation = operationOf(entry, pointer, info->name, info);
    return withArgument(context, entry, pointer, BoundCall(Ref<Component>(component), &operation));
}

void readBoundEvent(const LoadContext& context, const Json& v, const std::string& pointer, BoundEvent& event) {
    if (!v.is_array()) wrongType(pointer, "bound event list (a list of calls)", v);
    // The list in the file replaces the calls already in the event instead of adding to them, and
    // an empty list leaves none. Calls are then added in file order.
    event.calls().clear();
    for (std::size_t i = 0; i < v.size(); ++i) event.addCall(readCall(context, v[i], child(pointer, i)));
}

}  // namespace

// Dispatches on the field's kind and writes the value through `field`, which must point to storage
// of exactly that kind, since the casts are unchecked. Lists and records recurse, with `pointer`
// growing by one step per level so an error names the innermost value. Most kinds are read in full
// before the write, but a list or record that fails midway keeps the parts already stored.
void readValue(const LoadContext& context, const Json& v, const std::string& pointer, const FieldType& type, void* field,
               const NumberRange& range) {
    switch (type.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) wrongType(pointer, "bool", v);
            *static_cast<bool*>(field) = v.get<bool>();
            return;
        case FieldKind::Int: *static_cast<int*>(field) = readInt(v, pointer, range); return;
        case FieldKind::Float: *static_cast<float*>(field) = readFloat(v, pointer, range); return;
        case FieldKind::String:
            if (!v.is_string()) wrongType(pointer, "string", v);
            *static_cast<std::string*>(field) = v.get<std::string>();
            return;
        case FieldKind::Enum: {
            const auto& e = static_cast<const EnumType&>(type);
            e.set(field, readEnum(context, e.enumType, v, pointer));
            return;
        }
        case FieldKind::Vec2: {
            float xy[2] = {0, 0};
            readNumbers(v, pointer, "2D vector [x, y]", 2, 2, xy, range);
            *static_cast<Vec2*>(field) = {xy[0], xy[1]};
            return;
        }
        case FieldKind::Vec3: {
            float xyz[3] = {0, 0, 0};
            // Two numbers are enough for a position in the plane: [3, 4] leaves z at its starting
            // 0 and gives (3, 4, 0).
            readNumbers(v, pointer, "3D vector [x, y, z]", 2, 3, xyz, range);
            *static_cast<Vec3*>(field) = {xyz[0], xyz[1], xyz[2]};
            return;
        }
        case FieldKind::Quat: *static_cast<Quat*>(field) = readQuat(v, pointer); return;
        case FieldKind::Color: *static_cast<Color*>(field) = readColor(v, pointer); return;
        case FieldKind::LayerMask: *static_cast<LayerMask*>(field) = readLayerMask(context, v, pointer); return;
        case FieldKind::List: {
            const auto& list = static_cast<const ListType&>(type);
            if (!v.is_array()) wrongType(pointer, list.describe(context.types()), v);
            // Resized before the loop so that list.at has an element to give for each index. The
            // elements share the list's range, so a limit on a list field applies to each number
            // in it.
            list.resize(field, v.size());
            for (std::size_t i = 0; i < v.size(); ++i) readValue(context, v[i], child(pointer, i), list.element, list.at(field, i), range);
            return;
        }
        case FieldKind::Record: {
            const auto& record = static_cast<const RecordType&>(type);
            const std::string what = record.describe(context.types());
            if (!v.is_object()) wrongType(pointer, what, v);
            readFields(context, v, pointer, record.record.fields, field, what);
            return;
        }
        case FieldKind::ObjectRef: {
            const auto& ref = static_cast<const ObjectRefType&>(type);
            // JSON null empties the reference. A name that resolves to nothing throws instead, so
            // a misspelt name is not mistaken for an empty field.
            ref.set(field, v.is_null() ? nullptr : &context.object(v, pointer));
            return;
        }
        case FieldKind::ComponentRef: {
            const auto& ref = static_cast<const ComponentRefType&>(type);
            if (v.is_null()) ref.set(field, nullptr);
            else componentOf(context, context.object(v, pointer), ref, field, pointer);
            return;
        }
        case FieldKind::AssetRef: {
            const auto& ref = static_cast<const AssetRefType&>(type);
            if (v.is_null()) ref.set(field, nullptr);
            else readAsset(context, v, pointer, ref, field);
            return;
        }
        case FieldKind::BoundEvent: readBoundEvent(context, v, pointer, *static_cast<BoundEvent*>(field)); return;
    }
}

// Walks the keys in the file, not the registered fields, so a field the file leaves out keeps the
// value the owner already has. `owner` must be the object the FieldInfo addresses belong to.
// Records come through here too, with the record's storage as owner.
void readFields(const LoadContext& context, const Json& values, const std::string& pointer,
                const std::vector<FieldInfo>& fields, void* owner, const std::string& ownerName) {
    if (!values.is_object()) wrongType(pointer, "object of field values", values);
    for (const auto& [name, value] : values.items()) {
        const std::string at = child(pointer, name);
        const FieldInfo* field = nullptr;
        for (const FieldInfo& f : fields) {
            if (f.name == name) field = &f;
        }
        if (!field) fail(at, "unknown field '" + name + "' of " + ownerName);
        // The field's own range goes along, also for fields of a record: the range given to the
        // record as a whole is not passed on.
        readValue(context, value, at, *field->type, field->address(owner), field->range);
    }
}

}  // namespace engine::sceneload
