#pragma once
// Class-wide and per-object events.
//
// An event holds an immutable list of callbacks that is replaced as a whole by a compare-and-swap
// loop, so adding or removing while the event is being raised never disturbs that raise: raising
// walks the list as it was when it began. Adding appends one callback, or another event's whole
// list as one run; removing takes out the last occurrence of exactly that callback or run, or
// nothing. Raising an empty event does nothing. Raising allocates nothing.

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception_text.hpp"
#include "engine/core/portable.hpp"

namespace engine {

// A callback that compares equal to another made from the same object and member function, so a
// component can remove what it added.
template <class... Args>
class Delegate {
public:
    template <auto Method, class C>
    static Delegate bind(C* object) {
        Delegate d;
        d.object_ = object;
        d.thunk_ = [](void* o, Args... args) { (static_cast<C*>(o)->*Method)(std::forward<Args>(args)...); };
        return d;
    }
    template <auto Function>
    static Delegate function() {
        Delegate d;
        d.thunk_ = [](void*, Args... args) { Function(std::forward<Args>(args)...); };
        return d;
    }
    // Any callable. Two delegates made this way are equal only when one is a copy of the other.
    template <class F>
    static Delegate lambda(F&& f) {
        auto holder = std::make_shared<std::function<void(Args...)>>(std::forward<F>(f));
        Delegate d;
        d.object_ = holder.get();
        d.keep_ = std::move(holder);
        d.thunk_ = [](void* o, Args... args) {
            (*static_cast<std::function<void(Args...)>*>(o))(std::forward<Args>(args)...);
        };
        return d;
    }

    void operator()(Args... args) const { thunk_(object_, std::forward<Args>(args)...); }
    bool operator==(const Delegate& o) const { return object_ == o.object_ && thunk_ == o.thunk_; }
    const void* target() const { return object_; }

private:
    using Thunk = void (*)(void*, Args...);
    void* object_ = nullptr;
    Thunk thunk_ = nullptr;
    std::shared_ptr<void> keep_;
};

template <class... Args>
class Event {
public:
    using Callback = Delegate<Args...>;
    using List = std::vector<Callback>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void add(const Callback& callback) { addRun(&callback, 1); }
    // Appends `other`'s callbacks, as they are now, as one run.
    void add(const Event& other) {
        const auto run = other.snapshot();
        if (run) addRun(run->data(), run->size());
    }
    void remove(const Callback& callback) { removeRun(&callback, 1); }
    void remove(const Event& other) {
        const auto run = other.snapshot();
        if (run) removeRun(run->data(), run->size());
    }
    Event& operator+=(const Callback& c) { add(c); return *this; }
    Event& operator-=(const Callback& c) { remove(c); return *this; }

    // Calls the callbacks of the list as it is when raising begins, in order. A callback that
    // throws does not stop the others: once all have run, the first exception goes on to the
    // raiser (whose isolation in the frame loop logs it), with the count of the others.
    void raise(Args... args) const {
        const auto list = list_.load(std::memory_order_acquire);
        if (!list) return;
        std::exception_ptr first;
        std::size_t failed = 0;
        for (const Callback& c : *list) {
            try {
                c(args...);
            } catch (...) {
                if (failed++ == 0) first = std::current_exception();
            }
        }
        if (failed == 1) std::rethrow_exception(first);
        if (failed > 1) throwSeveral(first, failed);
    }
    bool empty() const {
        const auto list = list_.load(std::memory_order_acquire);
        return !list || list->empty();
    }
    std::size_t size() const {
        const auto list = list_.load(std::memory_order_acquire);
        return list ? list->size() : 0;
    }
    void clear() { list_.store(nullptr, std::memory_order_release); }
    std::shared_ptr<const List> snapshot() const { return list_.load(std::memory_order_acquire); }

private:
    [[noreturn]] static void throwSeveral(std::exception_ptr first, std::size_t failed) {
        throw std::runtime_error(std::to_string(failed) + " listeners failed; the first: " + describeException(first));
    }

    void addRun(const Callback* run, std::size_t n) {
        if (n == 0) return;
        auto current = list_.load(std::memory_order_acquire);
        std::shared_ptr<const List> next;
        do {
            auto grown = std::make_shared<List>();
            if (current) *grown = *current;
            grown->insert(grown->end(), run, run + n);
            next = std::move(grown);
        } while (!list_.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    }
    void removeRun(const Callback* run, std::size_t n) {
        if (n == 0) return;
        auto current = list_.load(std::memory_order_acquire);
        std::shared_ptr<const List> next;
        do {
            if (!current || current->size() < n) return;
            std::size_t at = current->size() - n + 1;
            bool found = false;
            while (at-- > 0) {
                if (std::equal(run, run + n, current->begin() + std::ptrdiff_t(at))) {
                    found = true;
                    break;
                }
            }
            if (!found) return;
            auto shrunk = std::make_shared<List>();
            shrunk->reserve(current->size() - n);
            shrunk->insert(shrunk->end(), current->begin(), current->begin() + std::ptrdiff_t(at));
            shrunk->insert(shrunk->end(), current->begin() + std::ptrdiff_t(at + n), current->end());
            next = shrunk->empty() ? nullptr : std::shared_ptr<const List>(std::move(shrunk));
        } while (!list_.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    }

    AtomicSharedPtr<const List> list_;
};

// The connect-only side of an event, which its owner hands out: listeners add and remove, only the
// owner (who holds the Event itself) raises.
template <class... Args>
class EventSink {
public:
    using Callback = Delegate<Args...>;

    EventSink(Event<Args...>& event) : event_(&event) {}

    void add(const Callback& callback) const { event_->add(callback); }
    void add(const EventSink& other) const { event_->add(*other.event_); }
    void remove(const Callback& callback) const { event_->remove(callback); }
    void remove(const EventSink& other) const { event_->remove(*other.event_); }
    const EventSink& operator+=(const Callback& c) const { add(c); return *this; }
    const EventSink& operator-=(const Callback& c) const { remove(c); return *this; }

    bool empty() const { return event_->empty(); }
    std::size_t size() const { return event_->size(); }

private:
    Event<Args...>* event_;
};

// Tests and tools that must stand in for an event's owner specialise this for that owner, which
// befriends it; nothing else can reach a private signal.
template <class Owner>
struct EventProbe;

}  // namespace engine
