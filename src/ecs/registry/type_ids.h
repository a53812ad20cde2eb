#pragma once

#include <typeinfo>

#include "ecs/markers.h"

namespace Quarn::Ecs {

/// Holds a component type's id, from when the registry is built.
template <class T>
struct ComponentId {
    static inline int id = 0;
    static inline bool assigned = false;
};

/// Holds a tag type's id, from when the registry is built.
template <class T>
struct TagId {
    static inline int id = 0;
    static inline bool assigned = false;
};

namespace Detail {
[[gnu::cold]] void RequireComponentId(const std::type_info& type);
[[gnu::cold]] void RequireTagId(const std::type_info& type);
}  // namespace Detail

// A type's id. Both throw `std::invalid_argument` for a type that the program did not list, which
// would otherwise pass for the type with id 0.

template <ComponentType T>
int ComponentIdOf() {
    if (!ComponentId<T>::assigned) Detail::RequireComponentId(typeid(T));
    return ComponentId<T>::id;
}

template <TagType T>
int TagIdOf() {
    if (!TagId<T>::assigned) Detail::RequireTagId(typeid(T));
    return TagId<T>::id;
}

}  // namespace Quarn::Ecs
