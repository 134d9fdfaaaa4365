#pragma once
// Pointer events on interface elements and the components that receive them.
//
// The event system hits the topmost element under the pointer and hands each event to the
// components of that element that implement the matching handler; when it has none, the event
// bubbles to the nearest ancestor that has one. Enter and exit go to every object whose subtree
// the pointer entered or left. Only enabled components on active objects receive events.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class SceneObject;

enum class PointerButton { Left };

// One pointer's state, shared by every handler of an event. Valid during the call only.
struct PointerEventData {
    Vec2 position{};       // window pixels, origin top left
    Vec2 delta{};          // movement since the last frame, window pixels
    Vec2 pressPosition{};  // where the current press began
    PointerButton button = PointerButton::Left;
    Ref<SceneObject> pointerEnter;     // the element under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the current press
    Ref<SceneObject> rawPointerPress;  // the element the press hit, handler or not
    bool eligibleForClick = false;     // a release now would be a click on pointerPress
    bool dragging = false;             // the pointer moved while pressed
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Goes to the object that took the press, wherever the pointer is released.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // A press and a release on the same object.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Every frame the pointer moves while pressed; goes to the object that took the press.
    virtual void OnDrag(PointerEventData& data) = 0;
};

// Selection: one object at a time holds it (a focused input field). A press selects the nearest
// handler above the hit element, or clears the selection when there is none.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
