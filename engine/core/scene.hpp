#pragma once
// A scene: the objects it owns, in creation order (the order of the scene file), which is also the
// order in which searches return them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.hpp"

namespace engine {

class Runtime;

enum class SceneKind {
    Loaded,     // a scene of the game: searched, ticked
    Kept,       // objects kept across scene changes
    Templates,  // objects copied at run time; never searched, never ticked
};

class Scene {
public:
    Scene(Runtime& runtime, std::string name, SceneKind kind);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    SceneKind kind() const { return kind_; }
    Runtime& runtime() const { return runtime_; }
    // True once its components have been brought to life (see Runtime::startScene).
    bool isRunning() const { return running_; }

    // A new object, active, at the origin. Under `parent` when given (which must be in this scene).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Live objects in creation order.
    template <class F>
    void forEachObject(F&& f) const {
        for (const auto& o : objects_) {
            if (o && o->isAlive()) f(*o);
        }
    }
    std::size_t objectCount() const;
    // By path from a root ("Canvas/Panel/Title") or, failing that, by a name no other object has.
    SceneObject* find(std::string_view pathOrName) const;

private:
    friend class Runtime;
    Runtime& runtime_;
    std::string name_;
    SceneKind kind_;
    bool running_ = false;
    std::uint64_t order_ = 0;  // its place among the runtime's scenes
    std::uint64_t nextObjectOrder_ = 0;
    // Objects moved to the kept scene leave an empty slot until the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> objects_;
};

}  // namespace engine
