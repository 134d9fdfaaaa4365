#pragma once
// The runtime: scenes and their objects, the frame loop, time, routines, delayed invocations, the
// log, the random source, the settings store and the platform's services. One per process in the
// game; tests make one per test. Main thread only.
//
// One frame, in order: platform events → fixed physics steps (with their reports) → Update of every
// enabled component on an active object → routines due → delayed invocations due → tweens →
// destruction of what was destroyed → drawing → end-of-frame hooks (recorders). Backends and engine
// modules plug into their phase with addHook, at the order engine/core/hook_order.hpp gives.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/hook_order.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/core/settings_store.hpp"
#include "engine/core/tick_list.hpp"
#include "engine/core/time.hpp"

namespace engine {

struct OperationInfo;
class TypeRegistry;

enum class Phase { PlatformEvents, Physics, Tweens, Draw, EndOfFrame };

struct RuntimeOptions {
    // Where real time comes from; null means a fixed step of 1/60 s (headless).
    std::unique_ptr<Clock> clock;
    std::uint64_t seed = 0x5eed;
    // The component, asset and data types scenes may use; null starts with none (tests register
    // theirs into types()). Shared, so one registry filled at start serves every runtime.
    std::shared_ptr<TypeRegistry> types;
    // Settings file; empty keeps settings in memory. Its header names the program (SettingsStore).
    std::filesystem::path settingsFile;
    std::string settingsHeader = SettingsStore::kDefaultHeader;
    // What saves the settings; null writes settingsFile itself (a platform may bring its own).
    std::unique_ptr<SettingsWriter> settingsWriter;
    bool echoLog = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& time() { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    SettingsStore& settings() { return *settings_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() { return *clock_; }
    TypeRegistry& types() const { return *types_; }

    // ---- Scenes ----
    // A new, empty scene. Loaded scenes are searched and ticked once started; the first loaded scene
    // becomes the active one (where new objects go by default).
    Scene& createScene(std::string name, SceneKind kind = SceneKind::Loaded);
    // Brings a built scene to life: Awake and OnEnable of every component on an active object, in
    // scene order; their Start runs before the next Update, after all of them were enabled.
    void startScene(Scene& scene);
    // Destroys every object of the scene and forgets it.
    void unloadScene(Scene& scene);
    Scene* findScene(std::string_view name) const;
    // Loaded scenes in load order (not the kept or template scenes).
    std::vector<Scene*> loadedScenes() const;
    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene& scene) { activeScene_ = &scene; }
    // Objects that survive scene changes live here.
    Scene& keptScene() { return *kept_; }
    void keepAcrossScenes(SceneObject& object);

    // ---- Objects ----
    // A copy of `original` and its children with their registered fields; references inside the
    // copied tree point at the copies. Awoken and enabled inside this call when active.
    SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // Marks at once (handles read empty, OnDisable then OnDestroy run), frees at the end of the frame.
    void destroy(SceneObject& object);
    // Refused with a logged error while another component of the object needs this one (its type
    // requires it and nothing else there meets the need).
    void destroy(Component& component);
    // Destroys every object of every scene, the kept ones too, as when the game quits: their
    // OnDisable and OnDestroy run now, while the platform's services still exist.
    void destroyAllObjects();

    // Live components of type T (or implementing T) on active objects of the loaded and kept
    // scenes, in scene order.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out) const {
        forEachSearchedComponent([&out](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
            return true;
        });
    }
    // Whether those searches meet `a` before `b`.
    static bool foundBefore(const Component& a, const Component& b);
    // Changes whenever objects move in that order (kept across scenes).
    std::uint64_t searchOrderVersion() const { return searchOrderVersion_; }

    template <class T>
    T* findObjectOfType() const {
        return findObjectOfType<T>([](const T&) { return true; });
    }
    // The first one that `accept` takes.
    template <class T, class Accept>
    T* findObjectOfType(Accept&& accept) const {
        T* found = nullptr;
        forEachSearchedComponent([&found, &accept](Component& c) {
            T* t = dynamic_cast<T*>(&c);
            if (t && accept(*t)) found = t;
            return found == nullptr;
        });
        return found;
    }

    // ---- Frames ----
    void runFrame();
    void runFrames(int count) {
        for (int i = 0; i < count && !quitRequested_; ++i) runFrame();
    }
    // What the Update pass visits: components with an Update of their own, enabled on an active
    // object. The others cost a frame nothing.
    std::size_t tickedComponentCount() const { return ticking_.size(); }
    using Hook = std::function<void()>;
    // `hook` runs in `phase` of every frame at `order` within it (lower first, equal orders in the
    // order added) until the handle goes; `name` is for log lines. A hook added while its phase
    // runs first runs the next time; one let go while its phase runs is skipped from then on.
    ScopedHandle addHook(Phase phase, int order, std::string name, Hook hook);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- Errors ----
    // Runs f; an exception escaping it is logged as "Exception in <where>: <what>".
    template <class F>
    void isolate(std::string_view where, F&& f) {
        try {
            f();
        } catch (...) {
            reportException(where, std::current_exception());
        }
    }
    void reportException(std::string_view where, std::exception_ptr error);

    // ---- Delayed invocations ----
    void invokeLater(Component& target, const OperationInfo& operation, float seconds);
    void cancelInvokes(const Component& target);

    // ---- Per-runtime state ----
    // The one T of this runtime (class-wide events, single instances, caches), made on first use and
    // destroyed with the runtime after its objects. T is default-constructible.
    template <class T>
    T& local() {
        if (T* known = findLocal<T>()) return *known;
        auto slot = std::make_unique<LocalSlot<T>>();
        T& value = slot->value;
        locals_.emplace_back(typeid(T), std::move(slot));
        return value;
    }
    // The one T of this runtime, or null when none was made yet.
    template <class T>
    T* findLocal() const {
        // A frame looks up dozens of these. Within one program a type's name is one string, so a
        // slot is found by where its name lies; only then are the names read, to be sure of a miss.
        const std::type_index key(typeid(T));
        for (const auto& [type, slot] : locals_) {
            if (type.name() == key.name()) return &static_cast<LocalSlot<T>&>(*slot).value;
        }
        for (const auto& [type, slot] : locals_) {
            if (type == key) return &static_cast<LocalSlot<T>&>(*slot).value;
        }
        return nullptr;
    }

    // ---- Services of the platform (physics world, audio, ads, ...), looked up by type ----
    // Makes `service` the one T until the handle goes, unless another is provided in the meantime.
    template <class T>
    ScopedHandle provide(T* service) {
        ServiceSlot<T>& slot = local<ServiceSlot<T>>();
        slot.service = service;
        slot.serial = ++nextServiceSerial_;
        return ScopedHandle(self_, &withdrawService<T>, slot.serial);
    }
    template <class T>
    T* service() const {
        const ServiceSlot<T>* slot = findLocal<ServiceSlot<T>>();
        return slot ? slot->service : nullptr;
    }

    // ---- Lifecycle, for the scene loader and engine modules ----
    // While held, objects and components made are not brought to life; the holder calls
    // bringToLife on the tree afterwards.
    class LifecycleHold {
    public:
        explicit LifecycleHold(Runtime& r) : runtime_(r) { ++runtime_.lifecycleHolds_; }
        ~LifecycleHold() { --runtime_.lifecycleHolds_; }
        LifecycleHold(const LifecycleHold&) = delete;
        LifecycleHold& operator=(const LifecycleHold&) = delete;

    private:
        Runtime& runtime_;
    };
    void bringToLife(SceneObject& root);
    bool lifecycleHeld() const { return lifecycleHolds_ > 0; }

    // ---- Changes seen by passes that derive data from the scene (the interface layout) ----
    // Moves on every change to a watched transform (Transform::watch) and every change components
    // report here; such a pass keeps the count it last ran at and runs again only once it moved.
    std::uint64_t watchedChanges() const { return watchedChanges_; }
    void noteWatchedChange() { ++watchedChanges_; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    template <class F>
    void forEachSearchedComponent(F&& f) const;
    void callHook(Component& c, void (Component::*hook)(), const char* name);
    void awakeAndEnable(Component& c);
    void callEnable(Component& c);
    void callDisable(Component& c);
    void activateTree(SceneObject& object);
    void deactivateTree(SceneObject& object);
    void onComponentAttached(Component& c);
    void destroyTree(SceneObject& object);
    void destroyComponent(Component& c);
    void runStarts();
    void runUpdates();
    void runInvokes();
    void freeDestroyed();
    void runHooks(Phase phase);
    void removeHook(int id);
    static void unhook(void* runtime, std::uint64_t id);
    template <class T>
    static void withdrawService(void* runtime, std::uint64_t serial) {
        auto* slot = static_cast<Runtime*>(runtime)->findLocal<ServiceSlot<T>>();
        if (slot && slot->serial == serial) slot->service = nullptr;
    }
    std::uint64_t nextPoseStamp() { return ++poseClock_; }

    // First, so that it goes last: every object gives its id back on the way out.
    std::shared_ptr<ObjectTable> objectIds_ = std::make_shared<ObjectTable>();
    // Before the scenes: objects leaving their parents on the way out still count here.
    std::uint64_t watchedChanges_ = 0;
    std::uint64_t poseClock_ = 0;  // see Transform
    std::shared_ptr<TypeRegistry> types_;
    Time time_;
    Log log_;
    Random random_;
    Input input_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<SettingsStore> settings_;
    Scheduler scheduler_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* kept_ = nullptr;
    Scene* activeScene_ = nullptr;
    std::uint64_t nextSceneOrder_ = 0;
    std::uint64_t searchOrderVersion_ = 0;

    TickList ticking_;
    std::uint64_t nextAwakeOrder_ = 1;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> startsRunning_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    bool destroyedThisFrame_ = false;

    struct Invocation {
        Ref<Component> target;
        const OperationInfo* operation;
        double due;
        std::uint64_t serial;  // order of scheduling
    };
    std::vector<Invocation> invocations_;
    std::uint64_t nextInvocationSerial_ = 0;

    struct HookEntry {
        int id;
        Phase phase;
        int order;
        std::string name;
        Hook hook;
        bool removed = false;
    };
    void insertHook(HookEntry entry);
    // In phase and order; hooks added while a pass runs wait in addedHooks_ for its end.
    std::vector<HookEntry> hooks_;
    std::vector<HookEntry> addedHooks_;
    int nextHookId_ = 1;
    int hookPasses_ = 0;
    bool hooksRemoved_ = false;

    struct LocalSlotBase {
        virtual ~LocalSlotBase() = default;
    };
    template <class T>
    struct LocalSlot final : LocalSlotBase {
        T value{};
    };
    std::vector<std::pair<std::type_index, std::unique_ptr<LocalSlotBase>>> locals_;
    template <class T>
    struct ServiceSlot {
        T* service = nullptr;
        std::uint64_t serial = 0;  // of the provide that put it there
    };
    std::uint64_t nextServiceSerial_ = 0;
    int lifecycleHolds_ = 0;
    bool quitRequested_ = false;
    // What the handles of hooks and services point to; gone before the hooks and the services, so
    // a handle that outlives them undoes nothing.
    std::shared_ptr<Runtime> self_{this, [](Runtime*) {}};
};

template <class F>
void Runtime::forEachSearchedComponent(F&& f) const {
    for (const auto& scene : scenes_) {
        if (scene->kind() == SceneKind::Templates) continue;
        for (const auto& object : scene->objects_) {
            if (!object || !object->isAlive() || !object->activeInHierarchy()) continue;
            for (const auto& c : object->components()) {
                if (c->isAlive() && !f(*c)) return;
            }
        }
    }
}

}  // namespace engine
