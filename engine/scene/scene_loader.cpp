/*
 * Turns scene text into a scene and a companion templates scene inside a Runtime, or into one
 * error message. ParsedScene::parse keeps either the JSON tree or an error, and build hands the
 * tree to a single-use SceneBuilder. The builder fills a LoadContext with layers, assets and
 * objects as it reads them, so the order of the sections matters, and it queues field values as
 * pointers into the tree. Faults found while building travel as exceptions up to build, which then
 * unloads both scenes. Starting the scene is left to loadSceneText, through which loadSceneFile
 * also passes.
 */
#include "engine/scene/scene_loader.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scene/asset_cycles.hpp"
#include "engine/core/asset_loaders.hpp"
#include "engine/scene/load_context.hpp"

namespace engine {

using sceneload::child;
using sceneload::expectKeys;
using sceneload::fail;
using sceneload::Json;
using sceneload::kindOf;
using sceneload::member;

// Defined here so that the public header needs no full JSON type. The tree sits on the heap behind
// document_, so moving a ParsedScene does not move its nodes.
struct ParsedScene::Document {
    Json root;
};

namespace {

// Builds in three passes so that every reference can be resolved wherever it is written: assets,
// then every object and component (of the scene and the templates), then the field values.
class SceneBuilder {
public:
    // Keeps references to all three arguments, and queued entries point into root, so root must
    // outlive the builder and stay unchanged until build returns. The queues and names are not
    // cleared, so one builder serves one build.
    SceneBuilder(Runtime& runtime, const Json& root, const std::filesystem::path& assetRoot)
        : runtime_(runtime), root_(root), assetRoot_(assetRoot), context_(runtime.types()) {}

    // Layers come first because an object may give its layer by a name defined there. Objects and
    // templates go through the same context and the same set of root names, but into different
    // scenes.
    void build(Scene& scene, Scene& templates) {
        expectKeys(root_, "", {"layers", "assets", "objects", "templates"});
        if (const Json* layers = member(root_, "layers")) readLayers(*layers, "/layers");
        if (const Json* assets = member(root_, "assets")) readAssets(*assets, "/assets");
        if (const Json* objects = member(root_, "objects")) readObjects(*objects, "/objects", scene, nullptr);
        if (const Json* objects = member(root_, "templates")) readObjects(*objects, "/templates", templates, nullptr);
        for (const Pending& p : pendingAssets_) {
            // The queue knows only the base class, so the registered type is looked up again by
            // the asset's dynamic type.
            const auto* info = runtime_.types().findAsset(typeid(*p.asset));
            sceneload::readFields(context_, *p.values, p.pointer, info->fields, static_cast<void*>(p.asset),
                                  info->name);
            // Comes after readFields, when the references written in this asset's fields have been
            // set.
            assetCycles_.add(*p.asset, *info, p.pointer);
        }
        for (const Pending& p : pendingComponents_) {
            const TypeInfo& info = *p.component->typeInfo();
            sceneload::readFields(context_, *p.values, p.pointer, info.fields, static_cast<void*>(p.component), info.name);
        }
    }

private:
    // Deep enough for any real hierarchy, shallow enough that recursion stays far from the stack's end.
    static constexpr int kMaxDepth = 64;

    // One object of field values waiting for the last pass, with the pointer that its error
    // messages extend. makeDataAsset sets asset and addComponent sets component; the other one
    // stays null. Neither pointer owns anything.
    struct Pending {
        const Json* values;
        std::string pointer;
        Asset* asset = nullptr;
        Component* component = nullptr;
    };

    void readLayers(const Json& layers, const std::string& pointer) {
        if (!layers.is_object()) fail(pointer, "expected object of layer numbers by name, got " + kindOf(layers));
        // Names are added in file order while reading, so a later layer can be given by an earlier
        // name: after "Obstacle": 8, an entry "Wall": "Obstacle" is 8 too.
        for (const auto& [name, number] : layers.items()) {
            context_.addLayer(name, context_.layer(number, child(pointer, name)));
        }
    }

    void readAssets(const Json& assets, const std::string& pointer) {
        if (!assets.is_array()) fail(pointer, "expected list of assets, got " + kindOf(assets));
        for (std::size_t i = 0; i < assets.size(); ++i) readAsset(assets[i], child(pointer, i));
    }

    // Keys are not checked here because the allowed set depends on the kind: makeDataAsset has a
    // fixed list, while loadFileAsset passes extra keys to the loader. "data" is tested before the
    // registry, so a loader registered under that kind is not reached from here.
    void readAsset(const Json& entry, const std::string& pointer) {
        if (!entry.is_object()) fail(pointer, "expected asset object, got " + kindOf(entry));
        const std::string name = requiredString(entry, "name", pointer);
        const std::string kind = requiredString(entry, "kind", pointer);
        std::shared_ptr<Asset> asset = kind == "data" ? makeDataAsset(entry, pointer) : loadFileAsset(entry, name, kind, pointer);
        // Has to precede the move below, which leaves `asset` null.
        asset->setName(name);
        context_.addAsset(name, std::move(asset), child(pointer, "name"));
    }

    // Creates the asset at once but only queues its fields, since they may name assets further
    // down the list. A registered type without a create function gets the same error as an unknown
    // one.
    std::shared_ptr<Asset> makeDataAsset(const Json& entry, const std::string& pointer) {
        expectKeys(entry, pointer, {"name", "kind", "type", "fields"});
        const std::string type = requiredString(entry, "type", pointer);
        const AssetTypeInfo* info = runtime_.types().findAsset(type);
        if (!info || !info->create) fail(child(pointer, "type"), "unknown data asset type '" + type + "'");
        std::shared_ptr<Asset> asset = info->create();
        if (const Json* fields = member(entry, "fields")) {
            pendingAssets_.push_back({fields, child(pointer, "fields"), asset.get(), nullptr});
        }
        return asset;
    }

    // Apart from name, kind and path, every key of the entry becomes a parameter, so a loader can
    // take a new setting without a change here.
    std::shared_ptr<Asset> loadFileAsset(const Json& entry, const std::string& name, const std::string& kind,
                                         const std::string& pointer) {
        const AssetFactory* factory = runtime_.types().assetLoaders().find(kind);
        if (!factory) fail(child(pointer, "kind"), "no loader for asset kind '" + kind + "' is registered");
        AssetDescription description;
        description.name = name;
        description.kind = kind;
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" || key == "kind") continue;
            if (key == "path") {
                if (!value.is_string()) fail(child(pointer, key), "expected path string, got " + kindOf(value));
                description.path = assetRoot_ / value.get<std::string>();
            } else {
                readParam(value, key, child(pointer, key), description);
            }
        }
        std::shared_ptr<Asset> asset;
        // A loader may fail by throwing or by returning null. Both end as a LoadError at the
        // asset's own pointer, so the message shows which entry of the file was being loaded.
        try {
            asset = (*factory)(description, runtime_);
        } catch (const std::exception& e) {
            fail(pointer, "cannot load " + kind + " '" + name + "': " + e.what());
        }
        if (!asset) fail(pointer, "cannot load " + kind + " '" + name + "'");
        return asset;
    }

    // Flattens nested objects into dotted keys: "properties": { "_Fill": 0.0 } is stored as
    // "properties._Fill". `depth` is 0 for a value directly in the asset entry and grows by one
    // per object around it; a value at depth 64 is refused. An empty object adds no parameter, and
    // null is an error.
    void readParam(const Json& value, const std::string& key, const std::string& pointer, AssetDescription& out,
                   int depth = 0) {
        if (depth >= kMaxDepth) fail(pointer, "parameters nested deeper than " + std::to_string(kMaxDepth));
        if (value.is_boolean()) out.params[key] = value.get<bool>();
        else if (value.is_number_integer() && !value.is_number_unsigned()) out.params[key] = value.get<std::int64_t>();
        else if (value.is_number()) out.params[key] = value.get<double>();
        else if (value.is_string()) out.params[key] = value.get<std::string>();
        else if (value.is_object()) {
            for (const auto& [k, v] : value.items()) readParam(v, key + "." + k, child(pointer, k), out, depth + 1);
        } else if (value.is_array()) {
            // A list such as [0.5, 0.5] is stored whole under one key. The first element that is
            // not a number fails with its own index in the pointer, and an empty list is kept as
            // an empty vector.
            std::vector<double> numbers;
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_number()) fail(child(pointer, i), "expected number, got " + kindOf(value[i]));
                numbers.push_back(value[i].get<double>());
            }
            out.params[key] = std::move(numbers);
        } else {
            fail(pointer, "expected number, string, bool, list of numbers or object, got " + kindOf(value));
        }
    }

    void readObjects(const Json& objects, const std::string& pointer, Scene& scene, SceneObject* parent) {
        if (!objects.is_array()) fail(pointer, "expected list of objects, got " + kindOf(objects));
        // Counted up the parent chain instead of passed down, so ancestors given by "parent" count
        // as well as nested ones. The root list has depth 0 and the children of a root have depth
        // 1; a list at depth 64 is refused even when it is empty.
        int depth = 0;
        for (SceneObject* p = parent; p; p = p->parent()) ++depth;
        if (depth >= kMaxDepth) fail(pointer, "objects nested deeper than " + std::to_string(kMaxDepth));
        for (std::size_t i = 0; i < objects.size(); ++i) readObject(objects[i], child(pointer, i), scene, parent);
    }

    // Creates one object, then goes back through readObjects for its children. Active state, layer
    // and transform refer to nothing written later, so they are applied at once; component fields
    // are queued.
    void readObject(const Json& entry, const std::string& pointer, Scene& scene, SceneObject* parent) {
        expectKeys(entry, pointer, {"name", "active", "layer", "parent", "transform", "rect", "components", "children"});
        const std::string name = requiredString(entry, "name", pointer);
        // Such a name would share its path with another object, and references by path would
        // reach whichever was written last.
        if (name.find('/') != std::string::npos) {
            fail(child(pointer, "name"), "a name cannot contain '/', which separates the names of a path");
        }
        if (const Json* p = member(entry, "parent")) {
            if (parent) fail(child(pointer, "parent"), "a nested object already has its parent");
            // Only objects already added can be found, so an object cannot end up below itself or
            // its own descendants.
            parent = &context_.object(*p, child(pointer, "parent"));
            // Both sections share the context, so a template could otherwise name an entry of
            // "objects" and be hung under a parent in another scene.
            if (&parent->scene() != &scene) fail(child(pointer, "parent"), "the parent must be in the same section");
        }
        // Children are compared through findChild and roots through rootNames_, whose insert tests
        // and records in one step. An object placed by "parent" counts as a child, so its name
        // does not enter rootNames_.
        if (parent ? parent->findChild(name) != nullptr : !rootNames_.insert(name).second) {
            fail(child(pointer, "name"), "duplicate name '" + name + "' among " +
                                             (parent ? "the children of " + parent->path() : std::string("the roots")));
        }
        SceneObject& object = scene.createObject(name, parent);
        // Done as soon as the object exists, so that objects written after it can name it as
        // "parent".
        context_.addObject(object);
        if (const Json* active = member(entry, "active")) {
            if (!active->is_boolean()) fail(child(pointer, "active"), "expected bool, got " + kindOf(*active));
            object.setActive(active->get<bool>());
        }
        if (const Json* layer = member(entry, "layer")) object.setLayer(context_.layer(*layer, child(pointer, "layer")));
        if (const Json* transform = member(entry, "transform")) readTransform(*transform, child(pointer, "transform"), object);
        // Comes before the components, so that one requiring RectTransform finds it when
        // readComponents checks the requirements.
        if (const Json* rect = member(entry, "rect")) addRect(*rect, child(pointer, "rect"), object);
        if (const Json* components = member(entry, "components")) readComponents(*components, child(pointer, "components"), object);
        if (const Json* children = member(entry, "children")) readObjects(*children, child(pointer, "children"), scene, &object);
    }

    void readTransform(const Json& entry, const std::string& pointer, SceneObject& object) {
        expectKeys(entry, pointer, {"position", "rotation", "scale"});
        Transform& t = object.transform();
        if (const Json* position = member(entry, "position")) {
            Vec3 p;
            sceneload::readValue(context_, *position, child(pointer, "position"), fieldTypeOf<Vec3>(), &p, kDefaultNumberRange);
            t.setLocalPosition(p);
        }
        if (const Json* rotation = member(entry, "rotation")) {
            const std::string at = child(pointer, "rotation");
            // A single number turns about z: 15 becomes the Euler angles (0, 0, 15). The list form
            // must have exactly 3 numbers, tested before readValue because a Vec3 may also be
            // written with two.
            if (rotation->is_number()) {
                float tilt = 0;
                sceneload::readValue(context_, *rotation, at, fieldTypeOf<float>(), &tilt, kDefaultNumberRange);
                t.setLocalEulerAngles({0, 0, tilt});
            } else {
                Vec3 euler;
                if (!rotation->is_array() || rotation->size() != 3) {
                    fail(at, "expected tilt in degrees or 3 Euler angles, got " + kindOf(*rotation));
                }
                sceneload::readValue(context_, *rotation, at, fieldTypeOf<Vec3>(), &euler, kDefaultNumberRange);
                t.setLocalEulerAngles(euler);
            }
        }
        if (const Json* scale = member(entry, "scale")) {
            Vec3 s;
            sceneload::readValue(context_, *scale, child(pointer, "scale"), fieldTypeOf<Vec3>(), &s, kDefaultNumberRange);
            // Tested after readValue has accepted the value as a vector, so size 2 means [x, y]:
            // [2, 3] becomes (2, 3, 1). A z of 0 would flatten everything below the object.
            if (scale->size() == 2) s.z = 1;
            t.setLocalScale(s);
        }
    }

    // The value of "rect" is itself the object of fields, with no "type" or "fields" level around
    // it, so it is queued whole.
    void addRect(const Json& fields, const std::string& pointer, SceneObject& object) {
        const TypeInfo* rect = runtime_.types().find("RectTransform");
        if (!rect) fail(pointer, "an interface rectangle needs the RectTransform component type, which is not registered");
        addComponent(*rect, &fields, pointer, object);
    }

    void readComponents(const Json& components, const std::string& pointer, SceneObject& object) {
        if (!components.is_array()) fail(pointer, "expected list of components, got " + kindOf(components));
        // The object may already hold the RectTransform from addRect. `first` maps a component's
        // index back to its entry in the file: with first at 1, the component at index 3 came from
        // entry 2.
        const std::size_t first = object.components().size();
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Json& entry = components[i];
            const std::string at = child(pointer, i);
            expectKeys(entry, at, {"type", "enabled", "fields"});
            const std::string type = requiredString(entry, "type", at);
            const TypeInfo* info = runtime_.types().find(type);
            if (!info) fail(child(at, "type"), "unknown component type '" + type + "'");
            Component& c = addComponent(*info, member(entry, "fields"), child(at, "fields"), object);
            if (const Json* enabled = member(entry, "enabled")) {
                if (!enabled->is_boolean()) fail(child(at, "enabled"), "expected bool, got " + kindOf(*enabled));
                c.setEnabled(enabled->get<bool>());
            }
        }
        // Runs once the whole list is attached, so a component may be written before the one it
        // needs.
        for (std::size_t i = first; i < object.components().size(); ++i) {
            for (const RequiredComponent& needed : object.components()[i]->typeInfo()->requiredComponents) {
                if (!hasComponent(object, needed)) {
                    fail(child(pointer, i - first), object.components()[i]->typeInfo()->name + " needs a " +
                                                        runtime_.types().nameOf(needed.type) + " on the same object");
                }
            }
        }
    }

    // A component that is attached but no longer alive does not meet a requirement.
    static bool hasComponent(const SceneObject& object, const RequiredComponent& needed) {
        for (const auto& c : object.components()) {
            if (c->isAlive() && needed.isMetBy(*c)) return true;
        }
        return false;
    }

    // Serves both "rect" and "components". The object takes ownership in attach, and the queue
    // keeps a plain pointer to the component, which therefore has to stay on its object until the
    // last pass. Null `fields` queues nothing and leaves the class's defaults.
    Component& addComponent(const TypeInfo& info, const Json* fields, const std::string& pointer, SceneObject& object) {
        if (!info.create) fail(pointer, "component type " + info.name + " cannot be made from scene data");
        std::unique_ptr<Component> made;
        try {
            made = info.create();
        } catch (const std::exception& e) {
            fail(pointer, "cannot make " + info.name + ": " + e.what());
        }
        Component& c = object.attach(std::move(made));
        if (fields) pendingComponents_.push_back({fields, pointer, nullptr, &c});
        return c;
    }

    // The entry must already be known to be an object, which callers establish with is_object or
    // expectKeys. A missing key is reported at the entry, since there is no value to point at; a
    // wrong type is reported at the key.
    static std::string requiredString(const Json& entry, std::string_view key, const std::string& pointer) {
        const Json* value = member(entry, key);
        if (!value) fail(pointer, "missing \"" + std::string(key) + "\"");
        if (!value->is_string()) fail(child(pointer, key), "expected string, got " + kindOf(*value));
        return value->get<std::string>();
    }

    Runtime& runtime_;
    const Json& root_;
    const std::filesystem::path& assetRoot_;
    sceneload::LoadContext context_;
    // Holds the roots of both sections, which makes a template and a scene root with the same name
    // a duplicate.
    std::set<std::string, std::less<>> rootNames_;
    std::vector<Pending> pendingAssets_;
    std::vector<Pending> pendingComponents_;
    sceneload::AssetCycleCheck assetCycles_;
};

// nlohmann's parse messages start with "[json.exception.parse_error.101] parse error at line 1,
// column 2: "; the line and column are said once, in our own words.
std::string parseMessage(const std::string& file, const std::string& text, const nlohmann::json::parse_error& e) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string what = e.what();
    // Cuts only when the first ": " follows the words "parse error"; a message of another shape is
    // kept whole.
    if (auto colon = what.find(": "); colon != std::string::npos && what.find("parse error") < colon) {
        what = what.substr(colon + 2);
    }
    return file + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": malformed JSON: " + what;
}

}  // namespace

std::string templatesSceneName(std::string_view sceneName) { return std::string(sceneName) + " (templates)"; }

// These are defaulted here and not in the header because destroying the unique_ptr needs the
// complete Document.
ParsedScene::ParsedScene(ParsedScene&&) noexcept = default;
ParsedScene& ParsedScene::operator=(ParsedScene&&) noexcept = default;
ParsedScene::~ParsedScene() = default;

// Malformed text does not throw: the result then has a null document_ and a filled error_, which
// build passes on. parse_error derives from exception, so its handler has to come first to get the
// line and column.
ParsedScene ParsedScene::parse(std::string file, std::string_view text, std::filesystem::path assetRoot) {
    ParsedScene parsed;
    parsed.file_ = std::move(file);
    parsed.assetRoot_ = std::move(assetRoot);
    parsed.document_ = std::make_unique<Document>();
    try {
        parsed.document_->root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        parsed.error_ = parseMessage(parsed.file_, std::string(text), e);
        parsed.document_.reset();
    } catch (const Json::exception& e) {
        // Well-formed text the parser still refuses, such as a number beyond double range.
        std::string what = e.what();
        if (auto bracket = what.find("] "); what.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) {
            what = what.substr(bracket + 2);
        }
        parsed.error_ = parsed.file_ + ": malformed JSON: " + what;
        parsed.document_.reset();
    }
    return parsed;
}

// Only reads the document, so it can be called again under another scene name. With no document it
// returns before creating a scene, which leaves nothing to unload.
SceneLoadResult ParsedScene::build(Runtime& runtime, const std::string& sceneName) const {
    SceneLoadResult result;
    if (!document_) {
        result.error = error_;
        return result;
    }
    Scene& scene = runtime.createScene(sceneName);
    Scene& templates = runtime.createScene(templatesSceneName(sceneName), SceneKind::Templates);
    try {
        // Spans the whole build and ends with the try block, so it is already released when a
        // failed load unloads its scenes below.
        Runtime::LifecycleHold hold(runtime);
        SceneBuilder(runtime, document_->root, assetRoot_).build(scene, templates);
        result.scene = &scene;
        result.templates = &templates;
    } catch (const sceneload::LoadError& e) {
        // LoadError is caught ahead of std::exception, which would lose the pointer. A fault at
        // the root has an empty pointer and is shown as "/".
        result.error = file_ + ": " + (e.pointer().empty() ? "/" : e.pointer()) + ": " + e.what();
    } catch (const std::exception& e) {
        result.error = file_ + ": " + e.what();
    }
    // Either handler leaves a non-empty error, which is what the test reads, while result.scene
    // and result.templates are still null.
    if (!result) {
        runtime.unloadScene(templates);
        runtime.unloadScene(scene);
    }
    return result;
}

SceneLoadResult loadSceneText(Runtime& runtime, std::string file, std::string_view text, SceneLoadOptions options) {
    // Taken before `file` is moved into parse: "assets/scenes/game.json" gives "game".
    if (options.sceneName.empty()) options.sceneName = std::filesystem::path(file).stem().string();
    SceneLoadResult result = ParsedScene::parse(std::move(file), text, options.assetRoot).build(runtime, options.sceneName);
    // Only the main scene is started; the templates scene stays as built.
    if (result) runtime.startScene(*result.scene);
    return result;
}

SceneLoadResult loadSceneFile(Runtime& runtime, const std::filesystem::path& path, SceneLoadOptions options) {
    // Binary mode keeps the bytes as they are in the file, which the line and column of a parse
    // error are counted from. An empty file is not a read failure here; it goes on and is reported
    // as malformed JSON.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        SceneLoadResult result;
        result.error = path.string() + ": cannot read the scene file";
        return result;
    }
    // "assets/scenes/game.json" gives "assets". loadSceneText takes its assetRoot as given, so
    // this default has to be filled in before the call.
    if (options.assetRoot.empty()) options.assetRoot = path.parent_path().parent_path();
    return loadSceneText(runtime, path.string(), text.str(), std::move(options));
}

}  // namespace engine
