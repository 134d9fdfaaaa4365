#include "engine/core/bound_event.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void BoundEvent::invoke(const Component& owner) const {
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const BoundCall& call = calls_[i];
        Component* target = call.target.get();
        if (!target || !call.operation) continue;
        try {
            call.operation->invoke(*target, call.argument);
        } catch (...) {
            target->runtime().reportException(target->describe() + "." + call.operation->name,
                                              std::current_exception());
        }
    }
    ++invoking_;
    // Listeners removed while the list runs are only marked, never destroyed in the middle of their
    // own call; listeners added meanwhile wait for the next invocation.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Listener& listener = listeners_[i];
        if (listener.removed) continue;
        try {
            listener.call();
        } catch (...) {
            owner.runtime().reportException(owner.describe() + " (a bound event listener)", std::current_exception());
        }
    }
    if (--invoking_ == 0 && needsCompaction_) {
        needsCompaction_ = false;
        auto& listeners = const_cast<std::deque<Listener>&>(listeners_);
        std::erase_if(listeners, [](const Listener& l) { return l.removed; });
    }
}

int BoundEvent::addListener(std::function<void()> listener) {
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void BoundEvent::removeListener(int id) {
    for (Listener& l : listeners_) {
        if (l.id != id || l.removed) continue;
        if (invoking_ > 0) {
            l.removed = true;
            needsCompaction_ = true;
        } else {
            std::erase_if(listeners_, [id](const Listener& x) { return x.id == id; });
        }
        return;
    }
}

void BoundEvent::removeAllListeners() {
    if (invoking_ > 0) {
        for (Listener& l : listeners_) l.removed = true;
        needsCompaction_ = true;
    } else {
        listeners_.clear();
    }
}

std::size_t BoundEvent::listenerCount() const {
    return std::size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.removed; }));
}

}  // namespace engine
