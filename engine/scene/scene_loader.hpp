#pragma once
// Scenes as data: builds a scene from a JSON file through the type registry.
//
//   {
//     "layers": { "Obstacle": 8, "Character": 9 },
//     "assets": [
//       { "name": "fishAlive", "kind": "sprite", "path": "sprites/fish_alive.svg", "pixelsPerUnit": 100, "pivot": [0.5, 0.5] },
//       { "name": "thrust", "kind": "audio", "path": "sounds/thrust.wav" },
//       { "name": "radial", "kind": "material", "procedure": "RadialRing", "properties": { "_Fill": 0.0, "_Reverse": 0 } },
//       { "name": "orangeSkin", "kind": "data", "type": "FishData", "fields": { "_alive": "fishAlive" } }
//     ],
//     "objects": [
//       { "name": "Fish", "layer": "Character", "active": true,
//         "transform": { "position": [-1, 0], "rotation": 15, "scale": [1, 1] },
//         "components": [
//           { "type": "CharacterController", "enabled": true,
//             "fields": { "_amountOfForce": 4.5, "_mode": "Glide", "_mask": ["Obstacle", 0],
//                         "_tint": "#ff8800", "_range": { "minValue": 1, "maxValue": 2 },
//                         "_generator": "Obstacles", "_skin": "orangeSkin",
//                         "OnGameStarted": [ { "target": "Canvas/Hud", "type": "CanvasToggler", "op": "ToggleCanvas" },
//                                            { "target": "Fish", "type": "AudioSource", "op": "SetVolume", "arg": 0.5 } ] } }
//         ],
//         "children": [ { "name": "Sprite", "components": [ { "type": "SpriteRenderer" } ] } ] },
//       { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1] } },
//       { "name": "Hud", "parent": "Canvas" }
//     ],
//     "templates": [ { "name": "Obstacle", "components": [ { "type": "Obstacle" } ] } ]
//   }
//
// Objects: "name" (required, without '/'; unique among its siblings, and root names are unique
// across objects and templates), "active" (default true), "layer" (0 to 31 or a name from "layers";
// "Default" is 0), "transform" (local values: position as 2 or 3 numbers, rotation as a tilt in
// degrees about z or 3 Euler angles in degrees, scale as 2 or 3 numbers with z defaulting to 1),
// "rect" (the fields of the registered "RectTransform" component, made first on the object),
// "components", and the parent either by nesting in "children" or by "parent" naming an object
// written earlier in the same section. Templates are objects of a separate, never running scene,
// copied at run time with Runtime::instantiate.
//
// Field values (fields absent from the file keep the class's defaults): bool; int (whole
// numbers only); float; string; enumerations by value name; 2D vector [x, y]; 3D vector [x, y] or
// [x, y, z]; quaternion [x, y, z, w] or {"euler": [x, y, z]}; colour "#rrggbb", "#rrggbbaa",
// [r, g, b] or [r, g, b, a]; layer mask as bits (an int) or a list of layer names and numbers;
// lists as arrays; records as objects of their fields; object references by path from a root
// ("Canvas/Hud") or by a name only one object has; component and interface references by the path
// of the object (its first component of the field's type is taken); asset references by asset
// name; null empties any reference. References reach objects and templates of the same file only,
// and are resolved after every object exists. Numbers keep to their field's range (±1000000 unless
// the type gives its own, as for masses, drags, sizes and counts); transform numbers to ±1000000.
// A data asset may not refer to itself, directly or through others.
//
// Bound event lists are arrays of calls: "target" (object path), "type" (registered component
// type on it), "op" (a registered operation) and "arg" when the operation takes one (bool, int or
// an enumeration value name, float, string, object path, object path of the component, asset name).
// A call of an asset's registered operation names the asset instead of the target and type:
// { "asset": "skinShop", "op": "ChangeFishDataTo", "arg": "blueSkin" }.
//
// Bad data stops the load with one message, "<file>: <JSON pointer>: <what>", for example
// "assets/scenes/game.json: /objects/3/components/0/fields/_speed: expected float, got string";
// malformed JSON gives "<file>: line L, column C: malformed JSON: <what>". A failed load leaves
// nothing in the runtime.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class Scene;

struct SceneLoadResult {
    // The built scene (running after loadSceneFile/loadSceneText), null on failure.
    Scene* scene = nullptr;
    // The scene that holds the file's templates; exists (maybe empty) whenever `scene` does.
    Scene* templates = nullptr;
    // Empty on success.
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

struct SceneLoadOptions {
    // Scene name in the runtime; empty takes the file name without its extension.
    std::string sceneName;
    // Folder that asset paths are relative to; empty takes the folder above the scene file's
    // folder (scenes live in assets/scenes/).
    std::filesystem::path assetRoot;
};

// Name of the templates scene that belongs to the scene `sceneName`.
std::string templatesSceneName(std::string_view sceneName);

// A scene file read and parsed but not yet built, so that building can wait for a later frame.
class ParsedScene {
public:
    // `file` names the file in messages; `assetRoot` is where asset paths start.
    static ParsedScene parse(std::string file, std::string_view text, std::filesystem::path assetRoot);
    ParsedScene(ParsedScene&&) noexcept;
    ParsedScene& operator=(ParsedScene&&) noexcept;
    ~ParsedScene();

    // Empty when the text is well-formed JSON.
    const std::string& error() const { return error_; }
    // Builds the scene and its templates scene without starting them (the caller starts the scene
    // with Runtime::startScene). On a fault neither scene remains in the runtime.
    SceneLoadResult build(Runtime& runtime, const std::string& sceneName) const;

private:
    struct Document;
    ParsedScene() = default;
    std::string file_;
    std::filesystem::path assetRoot_;
    std::unique_ptr<Document> document_;
    std::string error_;
};

// Parses, builds and starts a scene; the file name for messages is `file`.
SceneLoadResult loadSceneText(Runtime& runtime, std::string file, std::string_view text, SceneLoadOptions options);
// Reads the file and loads it as above; messages name the file as `path` is written.
SceneLoadResult loadSceneFile(Runtime& runtime, const std::filesystem::path& path, SceneLoadOptions options = {});

}  // namespace engine
