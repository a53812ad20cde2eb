#pragma once

#include <concepts>

namespace Quarn::Ecs {

/// Base of component types: plain records, stored by value and edited through references.
///
///     struct HealthComp : IComponent {
///         int points = 0;
///
///         bool operator==(const HealthComp&) const = default;
///     };
///
///     entity.AddComponent(HealthComp{.points = 3});
struct IComponent {
    /// Lets a component default its own `==`. It accepts the bare marker only, so a component
    /// without one is not mistaken for equal to all its kind.
    template <std::same_as<IComponent> Marker>
    friend constexpr bool operator==(const Marker&, const Marker&) {
        return true;
    }
};

/// Base of tag types, which carry no data.
struct ITag {};

/// Base of the values that systems send each other.
struct IEvent {};

template <class T>
concept ComponentType = std::derived_from<T, IComponent> && !std::same_as<T, IComponent>;

/// A type with both markers is a component only.
template <class T>
concept TagType = std::derived_from<T, ITag> && !std::same_as<T, ITag> && !ComponentType<T>;

}  // namespace Quarn::Ecs
