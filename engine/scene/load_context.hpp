#pragma once
// Shared by the scene loader's sources only: what a load knows while it builds (objects by path,
// assets and layers by name) and how it reports a fault.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.hpp"

namespace engine {

class SceneObject;
class Component;
class TypeRegistry;
struct FieldInfo;
struct FieldType;
struct NumberRange;

namespace sceneload {

using Json = nlohmann::ordered_json;

// A fault at a JSON pointer of the file; caught once at the top of the load.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string pointer, const std::string& message) : std::runtime_error(message), pointer_(std::move(pointer)) {}
    const std::string& pointer() const { return pointer_; }

private:
    std::string pointer_;
};

[[noreturn]] void fail(const std::string& pointer, const std::string& message);
// `pointer` extended by one key or index, escaped as JSON pointers are.
std::string child(const std::string& pointer, std::string_view key);
std::string child(const std::string& pointer, std::size_t index);
// "int", "float", "string", "list", "object", ... for messages.
std::string kindOf(const Json& value);
// Fails when `value` is not an object, or has a key outside `allowed`.
void expectKeys(const Json& value, const std::string& pointer, std::initializer_list<std::string_view> allowed);
const Json* member(const Json& object, std::string_view key);

class LoadContext {
public:
    explicit LoadContext(const TypeRegistry& types) : types_(types) {}
    const TypeRegistry& types() const { return types_; }

    // Objects of the file (objects and templates share one namespace).
    void addObject(SceneObject& object);
    SceneObject& object(const Json& reference, const std::string& pointer) const;
    void addAsset(const std::string& name, std::shared_ptr<Asset> asset, const std::string& pointer);
    const std::shared_ptr<Asset>& asset(const Json& reference, const std::string& pointer) const;
    void addLayer(const std::string& name, int layer) { layers_[name] = layer; }
    // A layer by number (0 to 31) or by name.
    int layer(const Json& value, const std::string& pointer) const;

private:
    const TypeRegistry& types_;
    std::map<std::string, SceneObject*, std::less<>> byPath_;
    std::map<std::string, std::vector<SceneObject*>, std::less<>> byName_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, int, std::less<>> layers_{{"Default", 0}};
};

// Sets every field named in `values` (an object) on `owner`; `ownerName` is for messages.
void readFields(const LoadContext& context, const Json& values, const std::string& pointer,
                const std::vector<FieldInfo>& fields, void* owner, const std::string& ownerName);
// Numbers (and the parts of vectors and the elements of lists) must lie in `range`.
void readValue(const LoadContext& context, const Json& value, const std::string& pointer, const FieldType& type,
               void* field, const NumberRange& range);

}  // namespace sceneload
}  // namespace engine
