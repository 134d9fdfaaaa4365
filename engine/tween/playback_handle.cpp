/*
 * Implements the shared handle operations as thin calls on the tween manager. Settings, play and
 * pause fetch the Playback through controlPlayback and edit it in place, queries read it through
 * findPlayback, and restart and kill are left to the manager whole. A null manager or Playback
 * turns an operation into nothing and a query into false or 0, while setters still return the
 * handle so chains go on.
 */
#include "engine/tween/playback_handle.hpp"

#include <cmath>
#include <utility>

#include "engine/tween/tween_manager.hpp"

namespace engine {

template <class Handle>
Handle PlaybackHandle<Handle>::setDelay(float seconds) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) {
        // Negative, NaN and infinite delays all become 0, which keeps the position arithmetic
        // finite.
        const float delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
        // Keeps a run under way where it is: the time into the run is measured from its start.
        if (p->started) p->position += double(delay) - double(p->delay);
        // Stored only after the shift above has read the old delay. With position 0.75 and delay
        // 0.5 the run is 0.25 in; a new delay of 1 moves position to 1.25, still 0.25 in.
        p->delay = delay;
    }
    return self();
}

template <class Handle>
Handle PlaybackHandle<Handle>::setAutoKill(bool on) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) p->autoKill = on;
    return self();
}

template <class Handle>
Handle PlaybackHandle<Handle>::setUnscaledTime(bool on) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) p->unscaledTime = on;
    return self();
}

template <class Handle>
Handle PlaybackHandle<Handle>::onStart(std::function<void()> callback) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) {
        p->onStart = std::move(callback);
        ++p->callbackRevision;
    }
    return self();
}

template <class Handle>
Handle PlaybackHandle<Handle>::onComplete(std::function<void()> callback) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) {
        p->onComplete = std::move(callback);
        ++p->callbackRevision;
    }
    return self();
}

template <class Handle>
Handle PlaybackHandle<Handle>::setLabel(std::string label) const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) p->label = std::move(label);
    return self();
}

template <class Handle>
void PlaybackHandle<Handle>::play() const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr; p && !p->complete) p->playing = true;
}

template <class Handle>
void PlaybackHandle<Handle>::pause() const {
    if (Playback* p = manager_ ? manager_->controlPlayback(self()) : nullptr) p->playing = false;
}

template <class Handle>
void PlaybackHandle<Handle>::restart() const {
    if (manager_) manager_->restart(self());
}

template <class Handle>
void PlaybackHandle<Handle>::kill() const {
    if (manager_) manager_->kill(self());
}

template <class Handle>
bool PlaybackHandle<Handle>::isAlive() const {
    return manager_ && manager_->findPlayback(self());
}

template <class Handle>
bool PlaybackHandle<Handle>::isPlaying() const {
    const Playback* p = manager_ ? manager_->findPlayback(self()) : nullptr;
    // Pausing and completion are separate flags, so a finished run whose playing is still true
    // must not count as playing.
    return p && p->playing && !p->complete;
}

template <class Handle>
bool PlaybackHandle<Handle>::isComplete() const {
    const Playback* p = manager_ ? manager_->findPlayback(self()) : nullptr;
    return p && p->complete;
}

template <class Handle>
float PlaybackHandle<Handle>::delay() const {
    const Playback* p = manager_ ? manager_->findPlayback(self()) : nullptr;
    return p ? p->delay : 0.0f;
}

// The member bodies are visible only in this file, so each handle type needs its instantiation
// here; without one, other files using it fail to link.
template class PlaybackHandle<Tween>;
template class PlaybackHandle<TweenSequence>;

}  // namespace engine
