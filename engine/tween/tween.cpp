/*
 * Passes each setter and query on a handle to the manager's record. Setters look it up with
 * controlTween, so a dead or sequence-driven tween ignores them; queries use findTween, still
 * answer for a driven tween, and give zero or false for a dead or empty handle.
 */
#include "engine/tween/tween.hpp"

#include <stdexcept>

#include "engine/tween/tween_manager.hpp"

namespace engine {

Tween Tween::setEase(Ease ease) const {
    // Checked before the handle, so a bad value throws even when the tween is gone.
    if (int(ease) >= kEaseCount) throw std::out_of_range("ease: not an easing");
    if (TweenRecord* record = manager_ ? manager_->controlTween(*this) : nullptr) record->ease = ease;
    return *this;
}

Tween Tween::setLoops(int count, LoopType type) const {
    if (int(type) > int(LoopType::Incremental)) throw std::out_of_range("type: not a loop type");
    if (TweenRecord* record = manager_ ? manager_->controlTween(*this) : nullptr) {
        record->loops = count == 0 ? 1 : count;
        record->loopType = type;
    }
    return *this;
}

bool Tween::inSequence() const {
    const TweenRecord* record = manager_ ? manager_->findTween(*this) : nullptr;
    return record && record->sequence;
}

float Tween::duration() const {
    const TweenRecord* record = manager_ ? manager_->findTween(*this) : nullptr;
    return record ? record->duration : 0.0f;
}

int Tween::loops() const {
    const TweenRecord* record = manager_ ? manager_->findTween(*this) : nullptr;
    return record ? record->loops : 0;
}

}  // namespace engine
