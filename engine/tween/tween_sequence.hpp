#pragma once
// A handle to a sequence: tweens played strictly one after another on one timeline.
//
// A new sequence is empty and plays by itself like a tween (after its delay), so append its
// tweens in the same frame that makes it; an empty one completes on its first update.
//
// Children keep their own finite loops (the window of a child is its delay plus all its
// loops), but an endless child plays one loop so that the sequence can go on. Their own
// auto-kill does not apply: they live as long as the sequence and die with it. Their start
// and completion callbacks run as the sequence reaches them. Restarting the sequence rewinds
// every child, last to first, so a value animated by several children is back at the start
// value of the first one.

#include <cstddef>

#include "engine/tween/playback_handle.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class TweenSequence : public PlaybackHandle<TweenSequence> {
public:
    TweenSequence() = default;

    // Places the tween at the current end of the timeline after a gap of its own delay, so
    // the sequence grows by that delay plus all its loops; from then on it no longer plays by
    // itself. A tween already in a sequence (this or another) is refused, as is a dead one.
    // Appending to a complete sequence that is kept plays the tween at its next restart.
    TweenSequence append(const Tween& tween) const;

    // Seconds of the timeline after the sequence's own delay.
    double length() const;
    std::size_t childCount() const;

private:
    using PlaybackHandle::PlaybackHandle;
    friend class TweenManager;
};

}  // namespace engine
