/*
 * Turns backend reports into one-frame flags: beginFrame clears them before new reports arrive,
 * while the held state and pointer position carry over.
 */
#include "engine/core/input.hpp"

namespace engine {

void Input::beginFrame() {
    primaryDown_ = primaryUp_ = pointerMoved_ = false;
    text_.clear();
    keys_ = 0;
}

void Input::pressPrimary(Vec2 at) {
    movePointer(at);
    pressPrimaryInPlace();
}

void Input::releasePrimary(Vec2 at) {
    movePointer(at);
    releasePrimaryInPlace();
}

void Input::pressPrimaryInPlace() {
    // A repeated press while held sets no new flag; a press and release in one frame leave both
    // flags set.
    if (!primaryHeld_) primaryDown_ = true;
    primaryHeld_ = true;
}

void Input::releasePrimaryInPlace() {
    if (primaryHeld_) primaryUp_ = true;
    primaryHeld_ = false;
}

void Input::movePointer(Vec2 to) {
    if (!(to == pointer_)) pointerMoved_ = true;
    pointer_ = to;
    pointerPresent_ = true;
}

}  // namespace engine
