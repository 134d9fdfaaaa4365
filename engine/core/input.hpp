#pragma once
// What the player did this frame, as the platform backend reported it before the frame's updates.
// The backend writes it; everyone else reads it.

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

namespace engine {

enum class Key : std::uint8_t {
    None, Space, Escape, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Paste,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// What keys mean beyond themselves, as the program decides (a backend's options carry them).
struct KeyRules {
    bool escapeQuits = false;     // Escape (and a phone's back button) asks the runtime to quit
    bool spaceIsPrimary = false;  // space presses the primary pointer where it stands, until released
};

class Input {
public:
    // The primary pointer (left mouse button, first touch, or the space key on desktop).
    bool primaryDown() const { return primaryDown_; }      // went down this frame
    bool primaryHeld() const { return primaryHeld_; }
    bool primaryUp() const { return primaryUp_; }          // went up this frame
    // Pointer position in window pixels, origin top left.
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerMoved() const { return pointerMoved_; }
    bool pointerPresent() const { return pointerPresent_; }
    // UTF-8 text typed this frame, and editing keys pressed this frame.
    const std::string& text() const { return text_; }
    bool keyPressed(Key k) const { return (keys_ >> unsigned(k)) & 1u; }

    // Backend side.
    void beginFrame();
    void pressPrimary(Vec2 at);
    void releasePrimary(Vec2 at);
    // A press that does not move the pointer (the space key).
    void pressPrimaryInPlace();
    void releasePrimaryInPlace();
    void movePointer(Vec2 to);
    void typeText(const std::string& utf8) { text_ += utf8; }
    void pressKey(Key k) { keys_ |= 1u << unsigned(k); }
    void setPointerPresent(bool present) { pointerPresent_ = present; }

private:
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
    bool pointerMoved_ = false, pointerPresent_ = false;
    Vec2 pointer_{};
    std::string text_;
    std::uint32_t keys_ = 0;
};

}  // namespace engine
