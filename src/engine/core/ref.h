#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/object.h"

namespace Engine {

/// Thrown when a null `Ref` is dereferenced.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

namespace Detail {
[[noreturn]] void ThrowNullReference();
}

/// A trivially copyable reference to an engine object. It turns null when the object is destroyed
/// and never reaches another one. `T` may be incomplete until the reference is followed.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id(object ? object->Id() : ObjectId{}) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other) : id(other.Id()) {}

    /// The object or null, for use on the spot: a pointer is not to be kept.
    T* Get() const { return static_cast<T*>(Object::Find(id)); }

    T& operator*() const {
        T* object = Get();
        if (!object) Detail::ThrowNullReference();
        return *object;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return Object::Find(id) != nullptr; }

    /// The same object as a `Derived`; null when it is something else.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Object::Find(id));
    }

    ObjectId Id() const { return id; }

    /// References to destroyed objects equal null, and so each other.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Object::Find(id) == Object::Find(other.Id());
    }
    bool operator==(const Object* object) const { return Object::Find(id) == object; }

private:
    ObjectId id;
};

}  // namespace Engine
