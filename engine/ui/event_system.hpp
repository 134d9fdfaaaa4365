#pragma once
// Turns the primary pointer into pointer events on interface elements, once per frame.
//
// Order within a frame: enter and exit as the element under the pointer changes, then a press,
// then a drag, then a release (with its click). A press goes to the nearest object, from the hit
// element up, with a down handler (or, failing that, a click handler); the release and the click
// go back to that object, the click only when the pointer is released over the same handler.
// Handlers run on the main thread; an exception escaping one is logged and the others still run.

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class Input;
class Runtime;

class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);

    // One frame of pointer input; `hit` is the topmost element under the pointer, or null.
    void process(const Input& input, SceneObject* hit);

    // The element under the pointer since the last frame, or null.
    SceneObject* hovered() const { return data_.pointerEnter.get(); }
    // The object holding the current press, or null.
    SceneObject* pressed() const { return data_.pointerPress.get(); }
    // The selected object (a focused input field), or null.
    SceneObject* selected() const { return selected_.get(); }
    // Deselects the old object and selects `object` (null clears), calling their select handlers.
    void setSelected(SceneObject* object);
    const PointerEventData& pointer() const { return data_; }

private:
    void updateHover(SceneObject* hit);
    void press(SceneObject* hit);
    void release(SceneObject* hit);

    Runtime& runtime_;
    PointerEventData data_;
    Ref<SceneObject> dragTarget_;
    Ref<SceneObject> selected_;
    // Objects the pointer is inside: the hovered element and its ancestors, child first.
    std::vector<Ref<SceneObject>> inside_;
    std::vector<Ref<SceneObject>> nextInside_;
};

}  // namespace engine
