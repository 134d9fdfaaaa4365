#pragma once
// Object identity and handles.
//
// Every scene object and component is an `Object` with a generation-checked id among its
// runtime's objects (it gets one when it enters a scene: an object when made, a component when
// attached). A `Ref<T>` holds the pointer together with that id and the runtime's id table, and
// reads as empty once the target has been destroyed, so "a destroyed component counts as absent"
// falls out of the handle itself; the table is shared, so a handle that outlives its runtime
// reads empty too. T may be an interface the target implements. Dereferencing an empty or dead
// handle throws MissingReference naming the type, never undefined behaviour: the frame loop's
// isolation logs it and the game goes on. Main thread only.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/slot_table.hpp"

namespace engine {

using ObjectId = SlotId;
// The ids of one runtime's objects.
using ObjectTable = SlotIds;

namespace detail {
[[noreturn]] void throwMissingReference(const std::type_info& type);
}  // namespace detail

class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object {
public:
    Object() = default;
    virtual ~Object() { markDestroyed(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // The id table of the runtime the object belongs to; null before it entered one.
    const std::shared_ptr<ObjectTable>& idTable() const { return table_; }
    // False from the moment the object is destroyed (before its memory is freed).
    bool isAlive() const { return alive_; }

protected:
    void markDestroyed() {
        if (!alive_) return;
        alive_ = false;
        if (table_) table_->remove(id_);
    }
    // Takes an id in `table`; handles made before read empty.
    void enterTable(std::shared_ptr<ObjectTable> table) {
        table_ = std::move(table);
        id_ = table_->add();
    }

private:
    std::shared_ptr<ObjectTable> table_;
    ObjectId id_;
    bool alive_ = true;
};

// Through the base, so that a component with a member of its own named `id` still has a handle.
inline ObjectId objectIdOf(const Object& object) { return object.id(); }
inline const std::shared_ptr<ObjectTable>& objectTableOf(const Object& object) { return object.idTable(); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From an object that is (or implements) T.
    template <class U, std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* target)
        : ptr_(target), id_(target ? objectIdOf(*target) : ObjectId{}), table_(target ? objectTableOf(*target) : nullptr) {}
    template <class U, std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : Ref(&target) {}
    // From a pointer to T that lives inside `owner` (an interface of a component, a transform).
    Ref(T* ptr, const Object& owner)
        : ptr_(ptr), id_(ptr ? objectIdOf(owner) : ObjectId{}), table_(ptr ? objectTableOf(owner) : nullptr) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : ptr_(other.rawPointer()), id_(other.id()), table_(other.table()) {}

    T* get() const { return ptr_ && table_ && table_->contains(id_) ? ptr_ : nullptr; }
    // Throw MissingReference when the handle reads empty.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    ObjectId id() const { return id_; }
    const std::shared_ptr<ObjectTable>& table() const { return table_; }
    // The stored pointer without the liveness check: for comparisons and remapping only.
    T* rawPointer() const { return ptr_; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return id_ == other.id() && table_ == other.table(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* checked() const {
        T* target = get();
        if (!target) detail::throwMissingReference(typeid(T));
        return target;
    }

    T* ptr_ = nullptr;
    ObjectId id_{};
    std::shared_ptr<ObjectTable> table_;
};

// A handle to the T that `object` implements, or an empty handle.
template <class T, class U>
Ref<T> refAs(U* object) {
    if (!object) return {};
    return Ref<T>(dynamic_cast<T*>(object), *object);
}

}  // namespace engine
