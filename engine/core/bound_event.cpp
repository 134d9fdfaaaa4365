/*
 * Runs the scene's calls by index, then the listeners added by code. Each has its own try block,
 * so one failure is reported to the runtime without ending the loop.
 */
#include "engine/core/bound_event.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/operation_info.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

void BoundEvent::invoke(const Component& owner) const {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const BoundCall& call = calls_[i];
        // Asset calls have no component target, so they must be handled before the check below,
        // which would skip them.
        if (call.asset) {
            try {
                call.operation->invokeOnAsset(*call.asset, call.argument);
            } catch (...) {
                owner.runtime().reportException("asset '" + call.asset->name() + "'." + call.operation->name,
                                                std::current_exception());
            }
            continue;
        }
        // Looked up afresh on each invoke; null once the component is gone.
        Component* target = call.target.get();
        if (!target || !call.operation) continue;
        try {
            call.operation->invoke(*target, call.argument);
        } catch (...) {
            target->runtime().reportException(target->describe() + "." + call.operation->name,
                                              std::current_exception());
        }
    }
    // The try sits inside the callback, so an exception never leaves forEach and the remaining
    // listeners are still reached.
    listeners_.forEach([&owner](const std::function<void()>& listener) {
        try {
            listener();
        } catch (...) {
            owner.runtime().reportException(owner.describe() + " (a bound event listener)", std::current_exception());
        }
    });
}

int BoundEvent::addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }

void BoundEvent::removeListener(int id) { listeners_.remove(id); }

void BoundEvent::removeAllListeners() { listeners_.clear(); }

std::size_t BoundEvent::listenerCount() const { return listeners_.size(); }

}  // namespace engine
