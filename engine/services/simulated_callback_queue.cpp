/*
 * Holds callbacks until their frame comes: post() stamps each with a due frame, and deliverDue()
 * moves the due ones aside and calls them in the order they were posted.
 */
#include "engine/services/simulated_callback_queue.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {

SimulatedCallbackQueue::SimulatedCallbackQueue(Runtime& runtime, int order, std::string where)
    : runtime_(runtime),
      where_(std::move(where)),
      hook_(runtime.addHook(Phase::PlatformEvents, order, "callbacks of " + where_, [this] { deliverDue(); })) {}

void SimulatedCallbackQueue::post(int extraFrames, std::function<void()> callback) {
    if (!callback) return;
    // Posted on frame 100, extraFrames of 2 gives 103, and 0 or less gives 101, so a callback that
    // posts again is never served in the same pass.
    const std::uint64_t due = runtime_.time().frameCount() + 1 + std::uint64_t(std::max(extraFrames, 0));
    entries_.push_back({due, std::move(callback)});
}

void SimulatedCallbackQueue::deliverDue() {
    // Taken out before calling, since a callback may post again (a new show from a close handler).
    const std::uint64_t now = runtime_.time().frameCount();
    due_.clear();
    for (std::size_t i = 0; i < entries_.size();) {
        if (entries_[i].dueFrame > now) {
            ++i;
            continue;
        }
        due_.push_back(std::move(entries_[i]));
        entries_.erase(entries_.begin() + std::ptrdiff_t(i));
    }
    for (Entry& e : due_) runtime_.isolate(where_, e.callback);
    due_.clear();
}

}  // namespace engine
