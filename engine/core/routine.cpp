#include "engine/core/routine.hpp"

#include <string>

#include "engine/core/component.hpp"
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
    s.slots_[p.slot].leaf = h;
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& pp = parent.promise();
    auto& cp = child.promise();
    Scheduler& s = *pp.scheduler;
    cp.scheduler = pp.scheduler;
    cp.slot = pp.slot;
    cp.parent = parent;
    if (s.slots_[pp.slot].stopRequested) return true;  // stopped inside this step: start nothing more
    s.slots_[pp.slot].leaf = child;
    cp.inlineStart = true;
    child.resume();
    cp.inlineStart = false;
    if (!child.done()) return true;
    if (s.slots_[pp.slot].stopRequested) return true;
    s.slots_[pp.slot].leaf = parent;
    return false;  // finished in its first step: the parent goes on in this same step
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    auto& p = h.promise();
    // A child that finishes while its parent is still inside await_suspend returns there; a child
    // resumed later by the scheduler hands control straight back to its parent.
    if (p.inlineStart || !p.parent || !p.scheduler || p.scheduler->slots_[p.slot].stopRequested) {
        return std::noop_coroutine();
    }
    p.scheduler->slots_[p.slot].leaf = p.parent;
    return p.parent;
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (scheduler) scheduler->reportException(slot, std::current_exception());
}

Scheduler::Scheduler(const Time& time, Log& log) : time_(time), log_(log) { slots_.emplace_back(); }

Scheduler::~Scheduler() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].active && !slots_[i].running) release(i);
    }
}

RoutineHandle Scheduler::start(Routine routine, const Component* owner, RoutineHandle* store) {
    Routine::Handle root = routine.release();
    if (!root) {
        if (store) *store = {};
        return {};
    }
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.root = slot.leaf = root;
    slot.owner = owner;
    slot.active = true;
    slot.running = false;
    slot.stopRequested = false;
    root.promise().scheduler = this;
    root.promise().slot = index;
    const RoutineHandle handle(index, slot.generation);
    order_.push_back({index, slot.generation});
    ++running_;
    if (store) *store = handle;  // before the first step, which may replace it again
    resume(index);
    return handle;
}

void Scheduler::stop(RoutineHandle handle) {
    if (handle.index_ == 0 || handle.index_ >= slots_.size()) return;
    Slot& slot = slots_[handle.index_];
    if (!slot.active || slot.generation != handle.generation_) return;
    if (slot.running) slot.stopRequested = true;  // released when its step returns
    else release(handle.index_);
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    if (handle.index_ == 0 || handle.index_ >= slots_.size()) return false;
    const Slot& slot = slots_[handle.index_];
    return slot.active && slot.generation == handle.generation_ && !slot.stopRequested;
}

void Scheduler::stopAllOwnedBy(const Component* owner) {
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.active || slot.owner != owner) continue;
        if (slot.running) slot.stopRequested = true;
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
        const Entry e = order_[i];
        const Slot& slot = slots_[e.slot];
        if (!slot.active || slot.generation != e.generation || slot.running) continue;
        if (ready(slot.leaf.promise())) resume(e.slot);
    }
    std::erase_if(order_, [this](const Entry& e) {
        return !slots_[e.slot].active || slots_[e.slot].generation != e.generation;
    });
}

void Scheduler::resume(std::uint32_t index) {
    slots_[index].running = true;
    slots_[index].leaf.resume();  // slots_ may grow meanwhile: index again below
    Slot& slot = slots_[index];
    slot.running = false;
    if (slot.stopRequested || slot.root.done()) release(index);
}

void Scheduler::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    const Routine::Handle root = slot.root;
    slot.root = slot.leaf = {};
    slot.owner = nullptr;
    slot.active = false;
    slot.stopRequested = false;
    ++slot.generation;
    free_.push_back(index);
    --running_;
    root.destroy();  // destroys every nested routine it was awaiting
}

void Scheduler::reportException(std::uint32_t index, std::exception_ptr error) {
    Slot& slot = slots_[index];
    slot.stopRequested = true;
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string where = slot.owner ? slot.owner->describe() : std::string("(no owner)");
    log_.error("Exception in a routine of " + where + ": " + what);
}

}  // namespace engine
