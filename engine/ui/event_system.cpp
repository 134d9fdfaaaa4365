/*
 * Keeps the pointer's state between frames and turns its changes into handler calls. Each frame
 * process updates the position, then the hover list, then handles press, drag and release in that
 * order, so handlers see the state of the steps before. A press fixes the objects that receive the
 * later drag and release, wherever the pointer has moved by then. Objects are held through Ref and
 * looked up again when an event is due, and execute skips null, dead or inactive ones.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/input.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

namespace {

// Calls `call` on every enabled component of `object` that implements I; true when there was one.
template <class I, class Call>
bool execute(Runtime& runtime, SceneObject* object, Call&& call) {
    if (!object || !object->isAlive() || !object->activeInHierarchy()) return false;
    bool handled = false;
    // By index: a handler may add components to its own object.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isAlive() || !c->enabled()) continue;
        if (auto* handler = dynamic_cast<I*>(c)) {
            // Set before the call, so a handler that throws still counts as having taken the event
            // and a press does not pass on to the parent.
            handled = true;
            try {
                call(*handler);
            } catch (...) {
                runtime.reportException(c->describe(), std::current_exception());
            }
        }
    }
    return handled;
}

// The nearest object from `from` upward with an enabled component implementing I.
template <class I>
SceneObject* findHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        // An inactive object is passed over, but the search goes on with its ancestors.
        if (!o->isAlive() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            if (c->isAlive() && c->enabled() && dynamic_cast<I*>(c.get())) return o;
        }
    }
    return nullptr;
}

bool contains(const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    // Both lists get the same room because updateHover swaps them.
    inside_.reserve(32);
    nextInside_.reserve(32);
}

void EventSystem::process(const Input& input, SceneObject* hit) {
    const Vec2 position = input.pointerPosition();
    // The delta needs the previous position, so it is taken before the new one is stored.
    data_.delta = position - data_.position;
    data_.position = position;
    updateHover(input.pointerPresent() ? hit : nullptr);
    if (input.primaryDown()) press(hit);
    // Movement is a drag only while an object holds the press. The drag target may be another
    // object or null, in which case only the flag changes.
    if (input.primaryHeld() && input.pointerMoved() && data_.pointerPress) {
        data_.dragging = true;
        execute<IDragHandler>(runtime_, dragTarget_.get(), [this](IDragHandler& h) { h.OnDrag(data_); });
    }
    if (input.primaryUp()) release(hit);
}

void EventSystem::updateHover(SceneObject* hit) {
    // A null hit can match a pointerEnter that no longer resolves while inside_ still lists
    // ancestors awaiting their exit, so null returns early only when that list is empty too.
    if (hit == data_.pointerEnter.get() && (hit || inside_.empty())) return;
    nextInside_.clear();
    for (SceneObject* o = hit; o; o = o->parent()) nextInside_.push_back(Ref<SceneObject>(o));
    // Exits first, deepest first, then enters from the new element up to the common ancestor.
    for (const Ref<SceneObject>& o : inside_) {
        // Shared ancestors get neither event: moving from one child of a panel to another exits
        // the first and enters the second, and the panel stays inside.
        if (contains(nextInside_, o)) continue;
        execute<IPointerExitHandler>(runtime_, o.get(), [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    data_.pointerEnter = Ref<SceneObject>(hit);
    for (const Ref<SceneObject>& o : nextInside_) {
        if (contains(inside_, o)) continue;
        execute<IPointerEnterHandler>(runtime_, o.get(), [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
    // Swapped last, since both loops compare with the previous list; the old buffer is reused next
    // time.
    inside_.swap(nextInside_);
}

void EventSystem::press(SceneObject* hit) {
    data_.pressPosition = data_.position;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.rawPointerPress = Ref<SceneObject>(hit);
    // Pressing outside the selected object takes the selection away; the new one selects itself.
    if (selected_ && findHandler<ISelectHandler>(hit) != selected_.get()) setSelected(nullptr);
    SceneObject* target = nullptr;
    for (SceneObject* o = hit; o && !target; o = o->parent()) {
        // The walk ends at the first object with a down handler, so its ancestors do not hear of
        // the press.
        if (execute<IPointerDownHandler>(runtime_, o, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); })) target = o;
    }
    if (!target) target = findHandler<IPointerClickHandler>(hit);
    data_.pointerPress = Ref<SceneObject>(target);
    dragTarget_ = Ref<SceneObject>(findHandler<IDragHandler>(hit));
}

void EventSystem::release(SceneObject* hit) {
    SceneObject* target = data_.pointerPress.get();
    execute<IPointerUpHandler>(runtime_, target, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // The click handler is looked up from the release point, so pressing a button's label and
    // releasing on its icon still clicks. When a child took the press with a down handler of its
    // own, a click handler above it does not match and gets no click.
    if (target && data_.eligibleForClick && findHandler<IPointerClickHandler>(hit) == target) {
        execute<IPointerClickHandler>(runtime_, target, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    // Cleared only after the handlers have run, so they can still read the press they belong to.
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
    data_.eligibleForClick = false;
    data_.dragging = false;
    dragTarget_.reset();
}

void EventSystem::setSelected(SceneObject* object) {
    if (object == selected_.get()) return;
    SceneObject* old = selected_.get();
    // Stored before the callbacks, so they already see the new selection and selecting the same
    // object again from one returns at once.
    selected_ = Ref<SceneObject>(object);
    execute<ISelectHandler>(runtime_, old, [](ISelectHandler& h) { h.OnDeselect(); });
    execute<ISelectHandler>(runtime_, object, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine
