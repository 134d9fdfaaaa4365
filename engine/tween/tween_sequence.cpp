/*
 * Forwards each call to the manager, which holds the sequence's record; without a manager append
 * does nothing, and a handle whose record is not found reads as length 0 with no children.
 */
#include "engine/tween/tween_sequence.hpp"

#include "engine/tween/tween_manager.hpp"

namespace engine {

TweenSequence TweenSequence::append(const Tween& tween) const {
    if (manager_) manager_->append(*this, tween);
    return *this;
}

double TweenSequence::length() const {
    const SequenceRecord* record = manager_ ? manager_->findSequence(*this) : nullptr;
    return record ? record->length : 0.0;
}

std::size_t TweenSequence::childCount() const {
    const SequenceRecord* record = manager_ ? manager_->findSequence(*this) : nullptr;
    return record ? record->children.size() : 0;
}

}  // namespace engine
