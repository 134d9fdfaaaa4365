#pragma once
// Owns every tween and sequence and advances them once per frame.
//
// Main thread only. Callers keep handles (Tween, TweenSequence), never the tweens themselves.
// Making a tween may allocate (its accessors and callbacks); running, pausing or restarting
// one does not.
//
// A new tween plays by itself: it waits its delay, reads its start value, runs its start
// callback, and moves from the next update on. Tweens made or restarted inside update() (from
// a callback) first move in the next update, whatever their place in the pool.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/slot_table.hpp"
#include "engine/tween/accessor.hpp"
#include "engine/tween/rotate_mode.hpp"
#include "engine/tween/sequence_record.hpp"
#include "engine/tween/shake_settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_record.hpp"
#include "engine/tween/tween_sequence.hpp"

namespace engine {

class RectTransform;
class Transform;

class TweenManager {
public:
    // Shakes draw their paths from `random` when they are made, so a seeded run repeats.
    // Exceptions that escape callbacks are logged to `log` as errors.
    TweenManager(Random& random, Log& log);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A value (float, Vec2, Vec3 or Quat) from wherever it stands at the start to `to` over
    // `duration` seconds (negative counts as 0). A Quat turns the short way.
    template <class T>
    Tween value(Accessor<T> target, T to, float duration);
    // A rotation toward Euler angles `to` (degrees) in the given mode.
    Tween rotation(Accessor<Quat> target, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    // An interface element's anchored position; with `snapping`, written in whole units.
    Tween anchoredPosition(Accessor<Vec2> target, Vec2 to, float duration, bool snapping = false);
    // Shakes around the start value and back onto it exactly at the end of each run. The
    // easing shapes the progress along the shake (overshoot past the ends is cut off).
    Tween shakeScale(Accessor<Vec3> target, float duration, const ShakeSettings& settings);
    Tween shakeRotation(Accessor<Quat> target, float duration, const ShakeSettings& settings);

    // Ready-made tweens of a scene object's transform. The tween holds a handle, not the
    // transform: once the object is destroyed the tween is killed quietly.
    Tween localScale(Transform& transform, Vec3 to, float duration);
    // Fast, FastBeyond360 and LocalAxisAdd drive the local rotation; WorldAxisAdd drives the
    // world rotation, so its turn is about the world axes even under a rotated parent.
    Tween localRotation(Transform& transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween shakeLocalScale(Transform& transform, float duration, const ShakeSettings& settings);
    Tween shakeLocalRotation(Transform& transform, float duration, const ShakeSettings& settings);
    // An interface element's anchored position, killed quietly once the element is destroyed.
    Tween anchoredPosition(RectTransform& rect, Vec2 to, float duration, bool snapping = false);

    TweenSequence sequence();

    // Called once per frame by the engine: frame time in seconds, scaled and real (negative
    // counts as 0). Runs the callbacks that fall due; one that throws is logged and the frame
    // goes on. A call from inside a callback does nothing.
    void update(float scaledDt, float unscaledDt);

    // Kills every tween and sequence without completing them.
    void killAll();
    std::size_t tweenCount() const { return tweens_.liveCount(); }
    std::size_t sequenceCount() const { return sequences_.liveCount(); }

private:
    template <class>
    friend class PlaybackHandle;
    friend class Tween;
    friend class TweenSequence;

    Tween make(TweenDriver driver, float duration);

    // Alive, for queries; alive and not driven by a sequence, for control.
    TweenRecord* findTween(const Tween& tween) { return tweens_.find(tween.id_); }
    TweenRecord* controlTween(const Tween& tween);
    SequenceRecord* findSequence(const TweenSequence& sequence) { return sequences_.find(sequence.id_); }
    Playback* findPlayback(const Tween& tween);
    Playback* findPlayback(const TweenSequence& sequence);
    Playback* controlPlayback(const Tween& tween);
    Playback* controlPlayback(const TweenSequence& sequence);

    void restart(const Tween& tween);
    void restart(const TweenSequence& sequence);
    void kill(const Tween& tween);
    void kill(const TweenSequence& sequence);
    void append(const TweenSequence& sequence, const Tween& tween);

    void stepTween(SlotId id, double position);
    void stepSequence(SlotId id, double position);
    void rewindTween(TweenRecord& record);
    void killTween(SlotId id);
    void killSequence(SlotId id);
    void hold(Playback& playback) const;
    bool advancesNow(const Playback& playback) const;
    // Runs one callback of a live record. False when the record was killed or restarted from
    // inside it, so the caller must not go on with the step it was in.
    template <class Record>
    bool runCallback(SlotTable<Record>& pool, SlotId id, std::function<void()> Playback::*callback, const char* what);

    Random& random_;
    Log& log_;
    SlotTable<TweenRecord> tweens_;
    SlotTable<SequenceRecord> sequences_;
    bool updating_ = false;
    std::uint64_t updateCount_ = 0;
};

}  // namespace engine
