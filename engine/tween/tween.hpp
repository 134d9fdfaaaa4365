#pragma once
// A handle to one tween: a value driven from its start to a target over a duration.
//
// The start value ("from") is read when the tween first starts playing, after its delay, not
// when it is made; loops and restarts go back to that same value for the tween's whole life.
//
// Once a tween is appended to a sequence the sequence drives it: play, pause, restart, kill
// and every setter on the tween's own handle do nothing (queries still answer), and it dies
// with its sequence.

#include "engine/tween/ease.hpp"
#include "engine/tween/loop_type.hpp"
#include "engine/tween/playback_handle.hpp"

namespace engine {

class Tween : public PlaybackHandle<Tween> {
public:
    Tween() = default;

    // OutQuad unless set. Throws std::out_of_range naming "ease" outside the enumeration.
    Tween setEase(Ease ease) const;
    // Runs `count` loops; any negative count loops endlessly, 0 counts as 1. Restart is the
    // default type. Throws std::out_of_range naming "type" outside the enumeration.
    Tween setLoops(int count, LoopType type = LoopType::Restart) const;

    bool inSequence() const;
    float duration() const;  // seconds of one loop
    int loops() const;

private:
    using PlaybackHandle::PlaybackHandle;
    friend class TweenManager;
};

}  // namespace engine
