/*
 * Keeps tweens and sequences as records in two slot tables and, on each update, moves their
 * positions forward, writes the driven values and runs the callbacks that fall due. Tweens outside
 * a sequence are stepped first, then sequences, which pass their time to their children through
 * the same stepTween. Callbacks go through runCallback, whose result tells the step whether its
 * record survived in the same run. During a pass a kill only retires a slot, and whatever is made
 * or restarted is held until the next pass.
 */
#include "engine/tween/tween_manager.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tween/loop_point.hpp"

namespace engine {

namespace {

// Negative, NaN and infinite times count as 0: a bad value must not corrupt every tween.
float seconds(float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; }

}  // namespace

TweenManager::TweenManager(Random& random, Log& log) : random_(random), log_(log) {}

Tween TweenManager::make(TweenDriver driver, float duration) {
    TweenRecord record;
    record.duration = seconds(duration);
    record.driver = std::move(driver);
    // Keeps a tween made in a callback still for the rest of this pass, even if its slot comes
    // later in the loop.
    hold(record.playback);
    return Tween(this, tweens_.add(std::move(record)));
}

template <class T>
Tween TweenManager::value(Accessor<T> target, T to, float duration) {
    ValueDriver<T> driver;
    driver.target = std::move(target);
    driver.to = to;
    return make(std::move(driver), duration);
}
// The template's body is in this file, so only the types listed here link. A new one needs a line
// here and an alternative in TweenDriver.
template Tween TweenManager::value(Accessor<float>, float, float);
template Tween TweenManager::value(Accessor<Vec2>, Vec2, float);
template Tween TweenManager::value(Accessor<Vec3>, Vec3, float);
template Tween TweenManager::value(Accessor<Quat>, Quat, float);

Tween TweenManager::rotation(Accessor<Quat> target, Vec3 to, float duration, RotateMode mode) {
    if (int(mode) > int(RotateMode::LocalAxisAdd)) throw std::out_of_range("mode: not a rotation mode");
    RotationDriver driver;
    driver.target = std::move(target);
    driver.to = to;
    driver.mode = mode;
    return make(std::move(driver), duration);
}

Tween TweenManager::anchoredPosition(Accessor<Vec2> target, Vec2 to, float duration, bool snapping) {
    ValueDriver<Vec2> driver;
    driver.target = std::move(target);
    driver.to = to;
    driver.snapping = snapping;
    return make(std::move(driver), duration);
}

Tween TweenManager::shakeScale(Accessor<Vec3> target, float duration, const ShakeSettings& settings) {
    // The path is drawn now, not at the start of play, so the order in which shakes are made
    // decides their random draws. The final false leaves reading the start value to the first
    // step.
    return make(ShakeDriver<Vec3>{std::move(target), ShakePath(random_, settings), {}, false}, duration);
}

Tween TweenManager::shakeRotation(Accessor<Quat> target, float duration, const ShakeSettings& settings) {
    return make(ShakeDriver<Quat>{std::move(target), ShakePath(random_, settings), {}, false}, duration);
}

TweenSequence TweenManager::sequence() {
    SequenceRecord record;
    hold(record.playback);
    return TweenSequence(this, sequences_.add(std::move(record)));
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    if (updating_) return;
    updating_ = true;
    // Raised before any step, so it is at least 1 during a pass and differs from the 0 that hold()
    // writes outside one.
    ++updateCount_;
    const double scaled = seconds(scaledDt), unscaled = seconds(unscaledDt);
    // Slots retired during the last pass are released here, where nothing runs inside them.
    for (std::uint32_t i = 0; i < tweens_.slotCount(); ++i) {
        if (tweens_.isRetired(i)) tweens_.release(i);
        const SlotId id = tweens_.idAt(i);
        TweenRecord* record = tweens_.find(id);
        // Sequence children are skipped here because stepSequence moves them; stepping both ways
        // would advance them twice.
        if (!record || record->sequence || !advancesNow(record->playback)) continue;
        stepTween(id, record->playback.position + (record->playback.unscaledTime ? unscaled : scaled));
    }
    for (std::uint32_t i = 0; i < sequences_.slotCount(); ++i) {
        if (sequences_.isRetired(i)) sequences_.release(i);
        const SlotId id = sequences_.idAt(i);
        SequenceRecord* record = sequences_.find(id);
        if (!record || !advancesNow(record->playback)) continue;
        stepSequence(id, record->playback.position + (record->playback.unscaledTime ? unscaled : scaled));
    }
    updating_ = false;
}

void TweenManager::killAll() {
    // Sequences take their children with them, so the second loop finds only tweens outside
    // sequences. idAt gives an empty id for a dead slot, which the kill ignores.
    for (std::uint32_t i = 0; i < sequences_.slotCount(); ++i) killSequence(sequences_.idAt(i));
    for (std::uint32_t i = 0; i < tweens_.slotCount(); ++i) killTween(tweens_.idAt(i));
}

// Null for a dead tween and for one a sequence drives. This one check is what makes restart, kill
// and the setters do nothing on a sequence's child.
TweenRecord* TweenManager::controlTween(const Tween& tween) {
    TweenRecord* record = tweens_.find(tween.id_);
    return record && !record->sequence ? record : nullptr;
}

Playback* TweenManager::findPlayback(const Tween& tween) {
    TweenRecord* record = findTween(tween);
    return record ? &record->playback : nullptr;
}
Playback* TweenManager::findPlayback(const TweenSequence& sequence) {
    SequenceRecord* record = findSequence(sequence);
    return record ? &record->playback : nullptr;
}
Playback* TweenManager::controlPlayback(const Tween& tween) {
    TweenRecord* record = controlTween(tween);
    return record ? &record->playback : nullptr;
}
// Sequences are not nested, so being alive is enough to be controlled.
Playback* TweenManager::controlPlayback(const TweenSequence& sequence) { return findPlayback(sequence); }

void TweenManager::restart(const Tween& tween) {
    if (TweenRecord* record = controlTween(tween)) rewindTween(*record);
}

void TweenManager::restart(const TweenSequence& sequence) {
    SequenceRecord* record = findSequence(sequence);
    if (!record) return;
    record->playback.rewind();
    record->cursor = 0;
    hold(record->playback);
    // Last child first: when several children drive the same value, the earliest one writes last
    // and its start value stands. Children that never started have no start value and write
    // nothing.
    for (auto child = record->children.rbegin(); child != record->children.rend(); ++child)
        if (TweenRecord* tween = tweens_.find(child->tween)) rewindTween(*tween);
}

void TweenManager::kill(const Tween& tween) {
    if (controlTween(tween)) killTween(tween.id_);
}

void TweenManager::kill(const TweenSequence& sequence) { killSequence(sequence.id_); }

void TweenManager::append(const TweenSequence& sequence, const Tween& tween) {
    SequenceRecord* record = findSequence(sequence);
    TweenRecord* child = findTween(tween);
    // A tween already in a sequence is left where it is, so no tween has two drivers.
    if (!record || !child || child->sequence) return;
    child->sequence = sequence.id_;
    child->playback.rewind();
    // Fixed from here on, since the child's setters no longer reach it. With a length of 0.5
    // already there, a child of 1.25 gets the window from 0.5 to 1.75.
    const double length = child->runEnd();
    record->children.push_back({tween.id_, record->length, length});
    record->length += length;
}

void TweenManager::stepTween(SlotId id, double position) {
    TweenRecord* record = tweens_.find(id);
    if (!record) return;
    // Checked before anything else, even during the delay, because the accessors below may run
    // only on a live target.
    if (!driverTargetAlive(record->driver)) return killTween(id);
    Playback& playback = record->playback;
    playback.position = position;
    if (position < double(playback.delay)) return;
    if (!playback.started) {
        playback.started = true;
        // Read before the start callback, so a callback that writes the target does not change the
        // value that loops return to.
        driverCaptureOnce(record->driver);
        if (!runCallback(tweens_, id, &Playback::onStart, "start")) return;
        // The start callback may have destroyed what the tween drives.
        if (!driverTargetAlive(record->driver)) return killTween(id);
    }
    // The end point is worked out apart from loopPointAt, so a late frame still lands on it: with
    // a run end of 1.0, a position of 1.03 writes the final value and not the start of another
    // loop.
    if (!record->endless() && position >= record->runEnd()) {
        const LoopPoint end = loopEndPoint(record->effectiveLoops(), record->loopType);
        driverApply(record->driver, end.eased, end.increments);
        playback.complete = true;
        if (!runCallback(tweens_, id, &Playback::onComplete, "completion")) return;
        // A finished child stays alive, because restarting its sequence has to rewind it.
        if (playback.complete && playback.autoKill && !record->sequence) killTween(id);
        return;
    }
    const LoopPoint point = loopPointAt(position - double(playback.delay), record->duration, record->loopType, record->ease);
    driverApply(record->driver, point.eased, point.increments);
}

void TweenManager::stepSequence(SlotId id, double position) {
    SequenceRecord* record = sequences_.find(id);
    if (!record) return;
    record->playback.position = position;
    if (position < double(record->playback.delay)) return;
    if (!record->playback.started) {
        record->playback.started = true;
        if (!runCallback(sequences_, id, &Playback::onStart, "start")) return;
    }
    const double time = position - double(record->playback.delay);
    const std::uint32_t run = record->playback.run;
    // One long frame can pass several children. With two of 0.5 and a time of 1.2, both are
    // stepped to their full 0.5 and complete in order. The size is read again each turn, so a
    // child appended by a callback is seen at once.
    while (record->cursor < record->children.size()) {
        // A copy: a callback may append to this sequence and move its children.
        const SequenceChild child = record->children[record->cursor];
        const bool reached = time >= child.begin + child.length;
        // Positions count from the start of the child's window, its own delay included. A child
        // that was killed because its target died is skipped by stepTween, yet its window still
        // takes its time.
        stepTween(child.tween, reached ? child.length : time - child.begin);
        // A child's callback may have killed or restarted this sequence. After a restart the
        // cursor is back at 0, and raising it would skip the first child.
        if (sequences_.find(id) != record || record->playback.run != run) return;
        if (!reached) return;
        ++record->cursor;
    }
    // An empty sequence has length 0 and completes on the first step that reaches the end of its
    // delay.
    if (time < record->length) return;
    record->playback.complete = true;
    if (!runCallback(sequences_, id, &Playback::onComplete, "completion")) return;
    if (record->playback.complete && record->playback.autoKill) killSequence(id);
}

// Writes the start value at once, without waiting for the next update or the delay.
void TweenManager::rewindTween(TweenRecord& record) {
    record.playback.rewind();
    hold(record.playback);
    // Kept and paused tweens are not stepped, so their target may be gone unnoticed; the next
    // step kills them.
    if (driverTargetAlive(record.driver)) driverApply(record.driver, 0.0f, 0);
}

void TweenManager::killTween(SlotId id) {
    if (!tweens_.find(id)) return;
    tweens_.retire(id);
    // During a pass the killed record may be the one whose callback is running, so its storage
    // stays until a later visit by update().
    if (!updating_) tweens_.release(id.index);
}

void TweenManager::killSequence(SlotId id) {
    SequenceRecord* record = sequences_.find(id);
    if (!record) return;
    for (const SequenceChild& child : record->children) killTween(child.tween);
    sequences_.retire(id);
    if (!updating_) sequences_.release(id.index);
}

// A record held in update 5 stores 5 and first moves in update 6; outside a pass the 0 matches no
// update, so the next one moves it.
void TweenManager::hold(Playback& playback) const { playback.heldUpdate = updating_ ? updateCount_ : 0; }

bool TweenManager::advancesNow(const Playback& playback) const {
    return playback.playing && !playback.complete && playback.heldUpdate != updateCount_;
}

template <class Record>
bool TweenManager::runCallback(SlotTable<Record>& pool, SlotId id, std::function<void()> Playback::*callback,
                               const char* what) {
    Record* record = pool.find(id);
    if (!record) return false;
    Playback& playback = record->playback;
    // Having no callback counts as success, so the step goes on.
    if (!(playback.*callback)) return true;
    const std::uint32_t run = playback.run, revision = playback.callbackRevision;
    // Moved out while it runs, so that the callback may replace itself or kill its own tween
    // without destroying the function that is running. Moving a std::function never allocates.
    std::function<void()> running = std::move(playback.*callback);
    try {
        running();
    } catch (const std::exception& error) {
        log_.error("Tween " + std::string(what) + " callback of '" + playback.label + "' threw: " + error.what());
    } catch (...) {
        log_.error("Tween " + std::string(what) + " callback of '" + playback.label + "' threw a non-standard exception");
    }
    if (!pool.find(id)) return false;
    // Put back even after a restart, so that the new run calls it again; a changed revision leaves
    // the newer function in place.
    if (playback.callbackRevision == revision) playback.*callback = std::move(running);
    return playback.run == run;
}

}  // namespace engine
