/*
 * Turns a scene name into a running scene, either inside one call or spread over frames. Both ways
 * end in activate(), which builds the parsed file, unloads the earlier scenes in Single mode and
 * starts the new one. Background requests queue in pending_, and pump() advances each of them once
 * per PlatformEvents phase; the caller shares the SceneOperation, which can outlive its queue
 * entry.
 */
#include "engine/services/scene_loading.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {
// Names are file names inside the scenes folder: nothing that could climb out of it.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}
}  // namespace

SceneLoading::SceneLoading(Runtime& runtime, SceneLoadingOptions options) : runtime_(runtime), options_(std::move(options)) {
    service_ = runtime_.provide<SceneLoading>(this);
    hook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kSceneLoading, "scene loading", [this] { pump(); });
}


std::filesystem::path SceneLoading::scenePath(std::string_view name) const {
    // The name is not checked here; load() and loadAsync() call exists() before they open the
    // path. "menu" under the default root gives assets/scenes/menu.json.
    return options_.assetRoot / "scenes" / (std::string(name) + ".json");
}

bool SceneLoading::exists(std::string_view name) const {
    // With the error_code overload a file system error counts as "no such scene" instead of
    // throwing.
    std::error_code ignored;
    return isPlainName(name) && std::filesystem::is_regular_file(scenePath(name), ignored);
}

SceneLoadResult SceneLoading::load(std::string_view name, LoadSceneMode mode) {
    if (!exists(name)) {
        SceneLoadResult missing;
        missing.error = scenePath(name).string() + ": no such scene";
        return missing;
    }
    SceneLoadOptions options;
    options.assetRoot = options_.assetRoot;
    std::ifstream in(scenePath(name), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return activate(ParsedScene::parse(scenePath(name).string(), text, options_.assetRoot), std::string(name), mode);
}

bool SceneLoading::unload(std::string_view name) {
    Scene* scene = runtime_.findScene(name);
    if (!scene || scene->kind() != SceneKind::Loaded) return false;
    unloadScene(*scene);
    return true;
}

void SceneLoading::unloadScene(Scene& scene) {
    // The templates scene is looked up through scene.name(), so this has to come before the scene
    // itself is unloaded.
    Scene* templates = runtime_.findScene(templatesSceneName(scene.name()));
    if (templates && templates->kind() == SceneKind::Templates) runtime_.unloadScene(*templates);
    runtime_.unloadScene(scene);
}

SceneLoadResult SceneLoading::activate(const ParsedScene& parsed, const std::string& name, LoadSceneMode mode) {
    SceneLoadResult result = parsed.build(runtime_, name);
    if (!result) return result;
    if (mode == LoadSceneMode::Single) {
        // The new scene is built before the old ones go, so a reload of the same scene never
        // leaves the game without one; the old ones are created earlier and found first by name.
        for (Scene* old : runtime_.loadedScenes()) {
            if (old != result.scene) unloadScene(*old);
        }
        runtime_.setActiveScene(*result.scene);
    }
    // Started last, so that in Single mode the old scenes have been unloaded and the new one made
    // active before its startup code runs.
    runtime_.startScene(*result.scene);
    return result;
}

std::shared_ptr<SceneOperation> SceneLoading::loadAsync(std::string_view name, LoadSceneMode mode) {
    if (!exists(name)) return nullptr;
    auto p = std::make_unique<Pending>();
    p->operation = std::make_shared<SceneOperation>();
    p->name = std::string(name);
    p->mode = mode;
    p->path = scenePath(name);
    p->file.open(p->path, std::ios::binary | std::ios::ate);
    if (!p->file) return nullptr;
    // The file was opened at its end (ios::ate), so the position is its size; the seek then goes
    // back for the first slice.
    p->size = std::size_t(p->file.tellg());
    p->file.seekg(0);
    pending_.push_back(std::move(p));
    return pending_.back()->operation;
}

std::shared_ptr<SceneOperation> SceneLoading::unloadAsync(std::string_view name) {
    Scene* scene = runtime_.findScene(name);
    if (!scene || scene->kind() != SceneKind::Loaded) return nullptr;
    auto p = std::make_unique<Pending>();
    p->operation = std::make_shared<SceneOperation>();
    p->name = std::string(name);
    p->unload = true;
    pending_.push_back(std::move(p));
    return pending_.back()->operation;
}

void SceneLoading::pump() {
    // An operation may start others (a scene's Awake loading the next one): index, not iterators.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // A finished entry leaves a null slot, which keeps the indexes valid until the erase
        // below. Entries sit behind unique_ptr, so one that adds to pending_ while it is being
        // advanced does not move itself.
        if (advance(*pending_[i])) pending_[i].reset();
    }
    std::erase(pending_, nullptr);
}

void SceneLoading::readSlice(Pending& p) {
    // With the default 262144 bytes per frame, a file of 600000 bytes arrives as 262144, 262144
    // and 75712.
    const std::size_t want = std::min(options_.bytesPerFrame, p.size - p.text.size());
    const std::size_t had = p.text.size();
    p.text.resize(had + want);
    p.file.read(p.text.data() + had, std::streamsize(want));
    p.text.resize(had + std::size_t(p.file.gcount()));
    // A file that shrank while being read ends early; the parser then reports what is missing.
    if (p.file.gcount() == 0) p.size = p.text.size();
}

bool SceneLoading::advance(Pending& p) {
    SceneOperation& op = *p.operation;
    if (p.unload) {
        // Looked up again by name, since the scene may have gone since the request; the operation
        // then still ends as done.
        if (Scene* scene = runtime_.findScene(p.name); scene && scene->kind() == SceneKind::Loaded) unloadScene(*scene);
        op.progress_ = 1;
        op.done_ = true;
        return true;
    }
    if (!p.parsed) {
        readSlice(p);
        // An empty file has size 0 and skips this branch, so the division never meets a zero.
        if (p.text.size() < p.size) {
            op.progress_ = 0.9f * float(p.text.size()) / float(p.size);
            return false;
        }
        p.parsed = ParsedScene::parse(p.path.string(), p.text, options_.assetRoot);
        p.text.clear();
        op.progress_ = 0.9f;
    }
    // The parsed scene stays in p, so a held-back load only repeats this test each frame.
    if (!op.allowActivation_) return false;
    SceneLoadResult result = activate(*p.parsed, p.name, p.mode);
    // A failed load ends with progress still at 0.9; error() tells it from a success.
    if (!result) {
        op.error_ = result.error;
        runtime_.log().error(result.error);
    } else {
        op.progress_ = 1;
    }
    op.done_ = true;
    return true;
}

}  // namespace engine
