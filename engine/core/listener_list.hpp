#pragma once
// Code-added listeners by id, called in the order they were added. A listener may add or remove
// listeners (itself too) while the list is being called: a removed one is only marked until the
// outermost call has ended, so nobody is freed inside its own call and no one is skipped, and one
// added meanwhile waits for the next call. Bound event lists and the log use it. Main thread only.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

template <class F>
class ListenerList {
public:
    int add(F listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void remove(int id) {
        for (Entry& e : listeners_) {
            if (e.id == id && !e.removed) {
                drop(e);
                return;
            }
        }
    }
    void clear() {
        if (calling_ == 0) {
            listeners_.clear();
            return;
        }
        for (Entry& e : listeners_) e.removed = true;
        removedSome_ = true;
    }
    std::size_t size() const {
        return std::size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.removed; }));
    }

    // Calls visit(listener) for every listener there was when the call began and is not removed.
    template <class Visit>
    void forEach(Visit&& visit) const {
        ++calling_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners_[i].removed) visit(listeners_[i].listener);
        }
        if (--calling_ == 0 && removedSome_) {
            removedSome_ = false;
            std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        }
    }

private:
    struct Entry {
        int id;
        F listener;
        bool removed = false;
    };
    void drop(Entry& e) {
        if (calling_ == 0) {
            const int id = e.id;
            std::erase_if(listeners_, [id](const Entry& x) { return x.id == id; });
            return;
        }
        e.removed = true;
        removedSome_ = true;
    }

    // A deque, so that adding while the list is called never moves the listener being called.
    mutable std::deque<Entry> listeners_;
    int nextId_ = 1;
    mutable int calling_ = 0;
    mutable bool removedSome_ = false;
};

}  // namespace engine
