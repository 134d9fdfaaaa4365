/*
 * Resolves the names in a scene file to objects, assets and layers, and holds the helpers that
 * pick JSON apart. addObject and addAsset fill tables that the lookups only search, so a target
 * has to be added before the value that refers to it is read. Readers extend a pointer with child
 * as they descend, and a failed lookup passes it to fail, which throws. A lookup that returns has
 * therefore found its target.
 */
#include "engine/scene/load_context.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/scene_object.hpp"

namespace engine::sceneload {

void fail(const std::string& pointer, const std::string& message) { throw LoadError(pointer, message); }

// Escapes the key as JSON Pointer requires, so a slash inside a key is not read as a new level:
// "a/b" under "/x" gives "/x/a~1b". Going character by character keeps the added tildes from being
// escaped again.
std::string child(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

std::string child(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

std::string kindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "bool";
        // The library stores signed and unsigned integers as separate types, but a message calls
        // both "int".
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "int";
        case Json::value_t::number_float: return "float";
        case Json::value_t::string: return "string";
        case Json::value_t::array: return "list";
        case Json::value_t::object: return "object";
        default: return "binary";
    }
}

// Refuses extra keys but does not ask for absent ones. Callers test for those with member.
void expectKeys(const Json& value, const std::string& pointer, std::initializer_list<std::string_view> allowed) {
    if (!value.is_object()) fail(pointer, "expected object, got " + kindOf(value));
    for (const auto& [key, v] : value.items()) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        if (!known) fail(child(pointer, key), "unknown key '" + key + "'");
    }
}

// Null means the key is absent. A key holding JSON null gives a valid pointer to that null. The
// pointer leads into `object` and must not outlive it.
const Json* member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void LoadContext::addObject(SceneObject& object) {
    byPath_[object.path()] = &object;
    byName_[object.name()].push_back(&object);
}

SceneObject& LoadContext::object(const Json& reference, const std::string& pointer) const {
    if (!reference.is_string()) fail(pointer, "expected object path, got " + kindOf(reference));
    const std::string& ref = reference.get_ref<const std::string&>();
    // Paths are tried before names, so an object's exact path still works when the same text is
    // also a name shared by several others.
    if (auto it = byPath_.find(ref); it != byPath_.end()) return *it->second;
    if (auto it = byName_.find(ref); it != byName_.end()) {
        if (it->second.size() == 1) return *it->second.front();
        // A name is in the map only once an object was pushed under it, so its list is never empty
        // and a size other than 1 means entries 0 and 1 both exist.
        fail(pointer, "ambiguous reference '" + ref + "': " + std::to_string(it->second.size()) +
                          " objects have that name (" + it->second[0]->path() + ", " + it->second[1]->path() +
                          "); write the path");
    }
    fail(pointer, "dangling reference: no object '" + ref + "' in this file");
}

void LoadContext::addAsset(const std::string& name, std::shared_ptr<Asset> asset, const std::string& pointer) {
    // emplace leaves an existing entry alone and reports false, so a second asset cannot take over
    // a name.
    if (!assets_.emplace(name, std::move(asset)).second) fail(pointer, "duplicate asset name '" + name + "'");
}

const std::shared_ptr<Asset>& LoadContext::asset(const Json& reference, const std::string& pointer) const {
    if (!reference.is_string()) fail(pointer, "expected asset name, got " + kindOf(reference));
    const std::string& name = reference.get_ref<const std::string&>();
    auto it = assets_.find(name);
    if (it == assets_.end()) fail(pointer, "dangling reference: no asset '" + name + "' in this file");
    return it->second;
}

int LoadContext::layer(const Json& value, const std::string& pointer) const {
    // A number needs no declaration and only has to fit the 32 bits of a mask, 0 to 31. A name
    // must be in layers_.
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < 0 || n > 31) fail(pointer, "layer must be 0 to 31, was " + std::to_string(n));
        return int(n);
    }
    if (!value.is_string()) fail(pointer, "expected layer number or name, got " + kindOf(value));
    auto it = layers_.find(value.get_ref<const std::string&>());
    if (it == layers_.end()) fail(pointer, "unknown layer '" + value.get<std::string>() + "' (declare it in \"layers\")");
    return it->second;
}

}  // namespace engine::sceneload
