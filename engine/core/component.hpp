#pragma once
// A unit of behaviour on a scene object.
//
// The runtime calls the lifecycle hooks at fixed moments: Awake when the component is created on an
// active object (or when its object is first activated), OnEnable right after and whenever it is
// enabled again, Start once before its first Update (only after every component of a loading scene
// has been enabled), Update every frame while enabled on an active object, OnDisable when it is
// disabled or its object deactivated, OnDestroy when destroyed. An exception escaping a hook is
// logged with the object and component names and the frame goes on.
//
// Only a class that gives Update a body of its own is ticked: the frame never visits the others.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an active object, and not destroyed.
    bool isActiveAndEnabled() const;

    // The registered type name, or the C++ name when the type is not registered.
    std::string typeName() const;
    // "path/of/object/TypeName", for log lines.
    std::string describe() const;
    const TypeInfo* typeInfo() const { return type_; }

    template <class T>
    T* getComponent() const;

    // For a reference a designer may leave empty (a handle or an asset): true when it is set;
    // otherwise logs one error naming this object and `field`. Call it once (in Awake) and skip
    // what needs the reference later.
    template <class R>
    bool checkReference(const R& reference, std::string_view field) const {
        if (reference) return true;
        reportMissingReference(field);
        return false;
    }

    // Starts a routine owned by this component (see routine.hpp). Refused, with a logged error,
    // when the object is inactive or the component destroyed; the handle is then empty.
    RoutineHandle startRoutine(Routine routine);
    // The same, writing the handle into `handle` before the first step runs: a first step that
    // restarts the routine through the same field (an event handler that starts the movement
    // again) then leaves the field naming the new routine, not the finished one.
    void startRoutine(RoutineHandle& handle, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    // Calls the registered operation `operation` (no argument) on this component after `seconds`
    // of scaled time. Unknown operations are logged and ignored.
    void invoke(std::string_view operation, float seconds);
    void cancelInvoke();

    // A new T that knows whether it needs a frame tick: addComponent and registered types make
    // their components here. One made any other way is ticked (its Update may be its own).
    template <class T, class... Args>
    static std::unique_ptr<T> make(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "make needs a Component type");
        std::unique_ptr<T> made(new T(std::forward<Args>(args)...));
        static_cast<Component&>(*made).ticks_ = hasOwnUpdate<T>();
        return made;
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    friend class SceneObject;

    void reportMissingReference(std::string_view field) const;

    // Whether T, or a class between it and Component, declares Update. One that hides it from us
    // (private) declared it too.
    template <class T>
    static constexpr bool hasOwnUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else return true;
    }

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    bool ticks_ = true;             // has an Update of its own
    std::uint64_t awakeOrder_ = 0;  // its place among the runtime's components, by Awake
};

}  // namespace engine

// SceneObject completes Component::getComponent.
#include "engine/core/scene_object.hpp"
