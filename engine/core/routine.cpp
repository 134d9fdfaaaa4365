#include "engine/core/routine.hpp"

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/exception_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Handle h) const noexcept {
    auto& p = h.promise();
    Scheduler& s = *p.scheduler;
    p.wait = kind;
    p.issuedFrame = s.time_.frameCount();
    if (kind == detail::WaitKind::ScaledTime) p.until = s.time_.time() + double(seconds);
    else if (kind == detail::WaitKind::RealTime) p.until = s.time_.realtimeSinceStartup() + double(seconds);
    s.slots_.at(p.slot).leaf = h;
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& pp = parent.promise();
    auto& cp = child.promise();
    Scheduler& s = *pp.scheduler;
    cp.scheduler = pp.scheduler;
    cp.slot = pp.slot;
    cp.parent = parent;
    if (s.slots_.at(pp.slot).stopRequested) return true;  // stopped inside this step: start nothing more
    s.slots_.at(pp.slot).leaf = child;
    cp.inlineStart = true;
    child.resume();
    cp.inlineStart = false;
    if (!child.done()) return true;
    if (s.slots_.at(pp.slot).stopRequested) return true;
    s.slots_.at(pp.slot).leaf = parent;
    return false;  // finished in its first step: the parent goes on in this same step
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    auto& p = h.promise();
    // A child that finishes while its parent is still inside await_suspend returns there; a child
    // resumed later by the scheduler hands control straight back to its parent.
    if (p.inlineStart || !p.parent || !p.scheduler || p.scheduler->slots_.at(p.slot).stopRequested) {
        return std::noop_coroutine();
    }
    p.scheduler->slots_.at(p.slot).leaf = p.parent;
    return p.parent;
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (scheduler) scheduler->reportException(slot, std::current_exception());
}

Scheduler::Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}

Scheduler::~Scheduler() {
    for (std::uint32_t i = 0; i < slots_.slotCount(); ++i) {
        const Slot* slot = slots_.find(slots_.idAt(i));
        if (slot && !slot->running) release(i);
    }
}

RoutineHandle Scheduler::start(Routine routine, const Component* owner, RoutineHandle* store) {
    Routine::Handle root = routine.release();
    if (!root) {
        if (store) *store = {};
        return {};
    }
    const SlotId id = slots_.add(Slot{root, root, owner});
    root.promise().scheduler = this;
    root.promise().slot = id.index;
    const RoutineHandle handle(id);
    order_.push_back(id);
    ++running_;
    if (store) *store = handle;  // before the first step, which may replace it again
    resume(id.index);
    return handle;
}

void Scheduler::stop(RoutineHandle handle) {
    Slot* slot = slots_.find(handle.id_);
    if (!slot) return;
    if (slot->running) slot->stopRequested = true;  // released when its step returns
    else release(handle.id_.index);
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    const Slot* slot = slots_.find(handle.id_);
    return slot && !slot->stopRequested;
}

void Scheduler::stopAllOwnedBy(const Component* owner) {
    for (std::uint32_t i = 0; i < slots_.slotCount(); ++i) {
        Slot* slot = slots_.find(slots_.idAt(i));
        if (!slot || slot->owner != owner) continue;
        if (slot->running) slot->stopRequested = true;
        else release(i);
    }
}

bool Scheduler::ready(const Routine::promise_type& p) const {
    if (p.issuedFrame >= time_.frameCount()) return false;  // never in the frame the wait began
    switch (p.wait) {
        case detail::WaitKind::ScaledTime: return time_.time() >= p.until;
        case detail::WaitKind::RealTime: return time_.realtimeSinceStartup() >= p.until;
        default: return true;
    }
}

void Scheduler::tick() {
    const std::size_t n = order_.size();  // routines started during the tick wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
        const SlotId id = order_[i];
        const Slot* slot = slots_.find(id);
        if (!slot || slot->running) continue;
        if (ready(slot->leaf.promise())) resume(id.index);
    }
    std::erase_if(order_, [this](SlotId id) { return !slots_.find(id); });
}

void Scheduler::resume(std::uint32_t index) {
    slots_.at(index).running = true;
    slots_.at(index).leaf.resume();  // the slot's storage stays where it is while others are added
    Slot& slot = slots_.at(index);
    slot.running = false;
    if (slot.stopRequested || slot.root.done()) release(index);
}

void Scheduler::release(std::uint32_t index) {
    Routine::Handle root = slots_.at(index).root;
    slots_.remove(slots_.idAt(index));
    --running_;
    root.destroy();  // destroys every nested routine it was awaiting
}

void Scheduler::reportException(std::uint32_t index, std::exception_ptr error) {
    Slot& slot = slots_.at(index);
    slot.stopRequested = true;
    const std::string where = slot.owner ? slot.owner->describe() : std::string("(no owner)");
    log_.error("Exception in a routine of " + where + ": " + describeException(error));
}

}  // namespace engine
