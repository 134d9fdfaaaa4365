#pragma once
// Callbacks of the simulated packages, held back to a later frame and then called on the main
// thread in the platform-events phase, the way a real package posts its answers to the game loop.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

class SimulatedCallbackQueue {
public:
    // Delivers at `order` of the platform-events phase; `where` names the callbacks in the log line
    // of an exception that escapes one.
    SimulatedCallbackQueue(Runtime& runtime, int order, std::string where);
    SimulatedCallbackQueue(const SimulatedCallbackQueue&) = delete;
    SimulatedCallbackQueue& operator=(const SimulatedCallbackQueue&) = delete;

    // Calls `callback` on the next frame, or `extraFrames` frames after it (negative is taken as 0).
    void post(int extraFrames, std::function<void()> callback);
    std::size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t dueFrame;
        std::function<void()> callback;
    };
    void deliverDue();

    Runtime& runtime_;
    std::string where_;
    std::vector<Entry> entries_;
    std::vector<Entry> due_;
    ScopedHandle hook_;
};

}  // namespace engine
