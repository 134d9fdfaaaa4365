#pragma once
// What tween and sequence handles share: settings that read like the animation they build
// (`tweens.value(...).setDelay(0.2f).onComplete(done)`), playing controls and queries.
//
// A handle is a generation-checked id, cheap to copy. Once its tween or sequence is killed
// (by kill(), by auto-kill at completion, or because its target is gone) every operation does
// nothing and every query answers false or 0, even after the manager reuses the slot. A
// default-constructed handle is dead from the start. A handle must not be used after its
// manager is destroyed.

#include <functional>
#include <string>

#include "engine/core/slot_table.hpp"

namespace engine {

class TweenManager;

template <class Handle>
class PlaybackHandle {
public:
    // Seconds to wait before the run starts; negative counts as 0. Changed while a run is under
    // way, the run goes on smoothly and the new delay applies from the next restart.
    Handle setDelay(float seconds) const;
    // On (the default): killed right after its completion callback. Off: kept, complete and
    // holding its end value, until restart() plays it again or kill() ends it.
    Handle setAutoKill(bool on) const;
    // Advance by the real frame time instead of the scaled one (off by default).
    Handle setUnscaledTime(bool on) const;
    // Runs each time a run starts playing, after its delay: the first run and every restart,
    // not every loop. Replaces the callback set before.
    Handle onStart(std::function<void()> callback) const;
    // Runs once when the last loop ends; never for endless loops, a kill or a pause.
    Handle onComplete(std::function<void()> callback) const;
    // A name for the log line written when one of its callbacks throws.
    Handle setLabel(std::string label) const;

    // Resumes a paused run. Does nothing to one that is playing (new ones play by themselves)
    // or complete (restart it instead).
    void play() const;
    // Holds the value where it is. Paused during its delay, the delay waits too.
    void pause() const;
    // Back to the beginning, delay included and unchanged, and plays: the start value captured
    // at the first start is written at once (nothing is written if it never started), and the
    // start callback runs again once the delay has passed. Works on a complete tween kept by
    // auto-kill off; does nothing once it is killed.
    void restart() const;
    // Ends it without completing: no callback runs, the value stays where it is.
    void kill() const;

    bool isAlive() const;
    bool isPlaying() const;  // alive, not paused and not complete (also while waiting its delay)
    bool isComplete() const;
    float delay() const;

    bool operator==(const PlaybackHandle& other) const { return manager_ == other.manager_ && id_ == other.id_; }

protected:
    PlaybackHandle() = default;
    PlaybackHandle(TweenManager* manager, SlotId id) : manager_(manager), id_(id) {}

    const Handle& self() const { return static_cast<const Handle&>(*this); }

    TweenManager* manager_ = nullptr;
    SlotId id_;

    friend class TweenManager;
};

}  // namespace engine
