#pragma once
// Scenes by name: assets/scenes/NAME.json under a configurable asset root, loaded at once or in
// the background.
//
// Single mode replaces every loaded scene (objects kept across scene changes stay); additive mode
// adds the scene beside the others. A background load reads the file a slice per frame (progress
// climbs to 0.9), then waits at 0.9 while its allow-activation switch is off; once the switch is on
// it builds and starts the scene at the start of a frame (progress 1, done). A bad scene ends the
// operation as done with its one error message, logged, and changes nothing. Background work runs
// on the main thread in the PlatformEvents phase, so the game keeps running frames meanwhile.
// Main thread only.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scoped_handle.hpp"
#include "engine/scene/scene_loader.hpp"

namespace engine {

class Runtime;
class Scene;

enum class LoadSceneMode { Single, Additive };

// What a background load or unload reports to whoever started it.
class SceneOperation {
public:
    bool isDone() const { return done_; }
    // 0 to 1; a load held back by allowSceneActivation stays at 0.9.
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // The failure of a load, "<file>: <JSON pointer>: <what>"; empty otherwise.
    const std::string& error() const { return error_; }

private:
    friend class SceneLoading;
    bool done_ = false;
    float progress_ = 0;
    bool allowActivation_ = true;
    std::string error_;
};

struct SceneLoadingOptions {
    // Where "scenes/NAME.json" and the scenes' asset paths start.
    std::filesystem::path assetRoot = "assets";
    // How much of a scene file a background load reads per frame. Usually far more than a scene.
    std::size_t bytesPerFrame = 256 * 1024;
};

class SceneLoading {
public:
    // Registers itself as `runtime`'s SceneLoading service; must not outlive the runtime.
    explicit SceneLoading(Runtime& runtime, SceneLoadingOptions options = {});
    SceneLoading(const SceneLoading&) = delete;
    SceneLoading& operator=(const SceneLoading&) = delete;

    std::filesystem::path scenePath(std::string_view name) const;
    // Whether a scene file of that name exists (names are plain file names, no folders).
    bool exists(std::string_view name) const;

    // Loads inside the call.
    SceneLoadResult load(std::string_view name, LoadSceneMode mode);
    // Unloads the loaded scene of that name and its templates; false when none is loaded.
    bool unload(std::string_view name);

    // Starts a background load; null when no scene file of that name exists.
    std::shared_ptr<SceneOperation> loadAsync(std::string_view name, LoadSceneMode mode);
    // Starts a background unload, done on the next frame; null when no scene of that name is loaded.
    std::shared_ptr<SceneOperation> unloadAsync(std::string_view name);

private:
    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        std::string name;
        bool unload = false;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::filesystem::path path;
        std::ifstream file;
        std::size_t size = 0;
        std::string text;
        std::optional<ParsedScene> parsed;
    };
    // Advances one operation; true when it is done.
    bool advance(Pending& p);
    void readSlice(Pending& p);
    SceneLoadResult activate(const ParsedScene& parsed, const std::string& name, LoadSceneMode mode);
    void unloadScene(Scene& scene);
    void pump();

    Runtime& runtime_;
    SceneLoadingOptions options_;
    ScopedHandle hook_;
    ScopedHandle service_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
