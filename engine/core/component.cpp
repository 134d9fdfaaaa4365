/*
 * Handles a component's enabling, log names, routines and delayed calls, mostly by going through
 * its object to the runtime and its scheduler. The object pointer is followed unchecked, so it
 * must be set before any of this is used.
 */
#include "engine/core/component.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_info.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

Runtime& Component::runtime() const { return object_->runtime(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again does nothing, so OnEnable and OnDisable are not repeated.
    if (enabled_ == enabled || !isAlive()) return;
    enabled_ = enabled;
    // The flag is already stored, but no hook runs before Awake, on an inactive object or while
    // the runtime holds the lifecycle.
    if (!awoken_ || !object_->activeInHierarchy() || runtime().lifecycleHeld()) return;
    if (enabled) runtime().callEnable(*this);
    else runtime().callDisable(*this);
}

bool Component::isActiveAndEnabled() const { return isAlive() && enabled_ && object_->activeInHierarchy(); }

std::string Component::typeName() const {
    if (type_) return type_->name;
    // The object is polymorphic, so typeid names the derived class, not Component.
    return readableTypeName(typeid(*this));
}

std::string Component::describe() const { return object_->path() + "/" + typeName(); }

void Component::reportMissingReference(std::string_view field) const {
    runtime().log().error(typeName() + " on '" + object_->path() + "': the reference '" + std::string(field) +
                          "' is not set; what needs it is skipped");
}

RoutineHandle Component::startRoutine(Routine routine) {
    RoutineHandle handle;
    startRoutine(handle, std::move(routine));
    return handle;
}

void Component::startRoutine(RoutineHandle& handle, Routine routine) {
    if (!isAlive() || !object_->activeInHierarchy()) {
        runtime().log().error("Coroutine couldn't be started because the game object '" + object_->name() +
                              "' is inactive!");
        // Emptied so the caller's field does not go on naming an earlier routine.
        handle = {};
        return;
    }
    // Passing `this` as owner is what lets stopAllRoutines find the routine later.
    runtime().scheduler().start(std::move(routine), this, &handle);
}

void Component::stopRoutine(RoutineHandle handle) { runtime().scheduler().stop(handle); }

void Component::stopAllRoutines() { runtime().scheduler().stopAllOwnedBy(this); }

bool Component::isRoutineRunning(RoutineHandle handle) const { return runtime().scheduler().isRunning(handle); }

void Component::invoke(std::string_view operation, float seconds) {
    // An unregistered type has no operations, so every name is refused. An operation that takes an
    // argument is refused too, as a delayed call has none to give.
    const OperationInfo* op = type_ ? type_->operation(operation) : nullptr;
    if (!op || op->arg != ArgKind::None) {
        runtime().log().error("Trying to Invoke method: " + typeName() + "." + std::string(operation) +
                              " couldn't be called.");
        return;
    }
    runtime().invokeLater(*this, *op, seconds);
}

void Component::cancelInvoke() { runtime().cancelInvokes(*this); }

}  // namespace engine
