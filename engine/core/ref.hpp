#pragma once
// Object identity and handles.
//
// Every scene object and component is an `Object` with a generation-checked id. A `Ref<T>` holds
// the pointer together with that id and reads as empty once the target has been destroyed, so "a
// destroyed component counts as absent" falls out of the handle itself. T may be an interface the
// target implements. Dereferencing an empty or dead handle throws MissingReference naming the
// type, never undefined behaviour: the frame loop's isolation logs it and the game goes on. Main
// thread only.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is "no object"
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

namespace detail {
// The process-wide table of live ids. acquire() never hands out index 0.
ObjectId acquireObjectId();
void releaseObjectId(ObjectId id);
bool isObjectIdAlive(ObjectId id);
[[noreturn]] void throwMissingReference(const std::type_info& type);
}  // namespace detail

class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object {
public:
    Object() : id_(detail::acquireObjectId()) {}
    virtual ~Object() { markDestroyed(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // False from the moment the object is destroyed (before its memory is freed).
    bool isAlive() const { return alive_; }

protected:
    void markDestroyed() {
        if (!alive_) return;
        alive_ = false;
        detail::releaseObjectId(id_);
    }

private:
    ObjectId id_;
    bool alive_ = true;
};

// Through the base, so that a component with a member of its own named `id` still has a handle.
inline ObjectId objectIdOf(const Object& object) { return object.id(); }

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From an object that is (or implements) T.
    template <class U, std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* target) : ptr_(target), id_(target ? objectIdOf(*target) : ObjectId{}) {}
    template <class U, std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U& target) : Ref(&target) {}
    // From a pointer to T that lives inside the object with `owner` id (an interface of a component).
    Ref(T* ptr, ObjectId owner) : ptr_(ptr), id_(ptr ? owner : ObjectId{}) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : ptr_(other.rawPointer()), id_(other.id()) {}

    T* get() const { return ptr_ && detail::isObjectIdAlive(id_) ? ptr_ : nullptr; }
    // Throw MissingReference when the handle reads empty.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    ObjectId id() const { return id_; }
    // The stored pointer without the liveness check: for comparisons and remapping only.
    T* rawPointer() const { return ptr_; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return id_ == other.id(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* checked() const {
        T* target = get();
        if (!target) detail::throwMissingReference(typeid(T));
        return target;
    }

    T* ptr_ = nullptr;
    ObjectId id_{};
};

// A handle to the T that `object` implements, or an empty handle.
template <class T, class U>
Ref<T> refAs(U* object) {
    if (!object) return {};
    return Ref<T>(dynamic_cast<T*>(object), objectIdOf(*object));
}

}  // namespace engine
