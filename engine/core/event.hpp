#pragma once
// Class-wide and per-object events.
//
// An event holds an immutable list of callbacks that is replaced as a whole by a compare-and-swap
// loop, so adding or removing while the event is being raised never disturbs that raise: raising
// walks the list as it was when it began. Adding appends one callback, or another event's whole
// list as one run; removing takes out the last occurrence of exactly that callback or run, or
// nothing. Raising an empty event does nothing. Raising allocates nothing.
//
// Listeners connect through the event's sink and hold the ScopedHandle they get: it takes out
// exactly the callback it put in, whatever else was added or removed meanwhile, and may outlive the
// event (it then does nothing).

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/exception_text.hpp"
#include "engine/core/portable.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

// A callback that compares equal to another made from the same object and member function, so an
// event's owner can remove what it added. One bound to an object keeps a plain pointer to it: a
// listener connects it through a sink and keeps the handle as its own member, so that its death
// disconnects it.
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
    struct Entry {
        Callback callback;
        std::uint64_t connection = 0;  // the handle's, for a connected one
        // Removing by callback or run does not look at who connected it.
        bool operator==(const Entry& o) const { return callback == o.callback; }
    };
    using List = std::vector<Entry>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void add(const Callback& callback) {
        const Entry entry{callback};
        addRun(&entry, 1, false);
    }
    // Appends `other`'s callbacks, as they are now, as one run.
    void add(const Event& other) {
        const auto run = other.snapshot();
        if (run) addRun(run->data(), run->size(), true);
    }
    void remove(const Callback& callback) {
        const Entry entry{callback};
        removeRun(&entry, 1);
    }
    void remove(const Event& other) {
        const auto run = other.snapshot();
        if (run) removeRun(run->data(), run->size());
    }
    // Appends `callback` until the handle is destroyed or reset, which takes out this one entry.
    ScopedHandle connect(const Callback& callback) {
        const Entry entry{callback, nextConnection_.fetch_add(1, std::memory_order_relaxed)};
        addRun(&entry, 1, false);
        return ScopedHandle(self_, &disconnect, entry.connection);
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
        for (const Entry& e : *list) {
            try {
                e.callback(args...);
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

    static void disconnect(void* event, std::uint64_t connection) {
        static_cast<Event*>(event)->removeConnection(connection);
    }

    // A run copied from another event keeps none of its connections: those are the other's.
    void addRun(const Entry* run, std::size_t n, bool copied) {
        if (n == 0) return;
        auto current = list_.load(std::memory_order_acquire);
        std::shared_ptr<const List> next;
        do {
            auto grown = std::make_shared<List>();
            if (current) *grown = *current;
            grown->insert(grown->end(), run, run + n);
            if (copied) {
                for (auto e = grown->end() - std::ptrdiff_t(n); e != grown->end(); ++e) e->connection = 0;
            }
            next = std::move(grown);
        } while (!list_.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    }
    void removeRun(const Entry* run, std::size_t n) {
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
    void removeConnection(std::uint64_t connection) {
        auto current = list_.load(std::memory_order_acquire);
        std::shared_ptr<const List> next;
        do {
            if (!current) return;
            const auto at = std::find_if(current->begin(), current->end(),
                                         [connection](const Entry& e) { return e.connection == connection; });
            if (at == current->end()) return;
            auto shrunk = std::make_shared<List>();
            shrunk->reserve(current->size() - 1);
            shrunk->insert(shrunk->end(), current->begin(), at);
            shrunk->insert(shrunk->end(), at + 1, current->end());
            next = shrunk->empty() ? nullptr : std::shared_ptr<const List>(std::move(shrunk));
        } while (!list_.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    }

    AtomicSharedPtr<const List> list_;
    std::atomic<std::uint64_t> nextConnection_{1};
    // What connection handles point to; it goes first, so a handle that outlives the event does nothing.
    const std::shared_ptr<Event> self_{this, [](Event*) {}};
};

// The connect-only side of an event, which its owner hands out: listeners connect and hold the
// handle (dropping it disconnects), only the owner (who holds the Event itself) raises or clears.
template <class... Args>
class EventSink {
public:
    using Callback = Delegate<Args...>;

    EventSink(Event<Args...>& event) : event_(&event) {}

    ScopedHandle connect(const Callback& callback) const { return event_->connect(callback); }
    // `Method` of `object`, which keeps the handle.
    template <auto Method, class C>
    ScopedHandle connect(C* object) const {
        return connect(Callback::template bind<Method>(object));
    }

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
