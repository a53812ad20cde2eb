#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"

namespace Quarn::Ecs {

struct Entity;
class ComponentValue;
class BitSet;

template <class T>
T Blank();

namespace Detail {

template <class T, class... Types>
inline constexpr bool isOneOf = (std::is_same_v<T, Types> || ...);

template <class T, template <class...> class Template>
inline constexpr bool isSpecializationOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isSpecializationOf<Template<Arguments...>, Template> = true;

template <class T, template <class...> class... Templates>
inline constexpr bool isSpecializationOfAny = (isSpecializationOf<T, Templates> || ...);

}  // namespace Detail

/// True for a type that is not an aggregate but whose own default is its blank: zero, nothing or
/// empty, and for a rotation or a matrix the identity. `Blank` value-initializes such a type, and
/// refuses any other that is not an aggregate, whose defaults of its own would stand where nothing
/// was written. A type of a later layer says so beside its declaration.
template <class T>
inline constexpr bool defaultIsBlank =
    std::is_scalar_v<T> || std::is_trivially_default_constructible_v<T> ||
    Detail::isSpecializationOfAny<T, std::basic_string, std::vector, std::shared_ptr, std::weak_ptr,
                                  std::unique_ptr, std::function> ||
    Detail::isOneOf<T, Engine::Color, Engine::Vector2, Engine::Vector3, Engine::Vector4,
                    Engine::Quaternion, Engine::Matrix4, Entity, ComponentValue, BitSet>;
template <class T>
inline constexpr bool defaultIsBlank<Engine::Ref<T>> = true;

namespace Detail {

/// Stands for one initializer of an aggregate, and becomes the blank of the part it initializes.
///
/// The conversion is not const on purpose. A part whose type is made from whatever it is given,
/// such as `std::optional`, would otherwise take the stand-in through that constructor and hold
/// the blank of its contents; so the two ways tie, the part cannot be initialized, and `Blank`
/// refuses the record.
template <std::size_t>
struct BlankPart {
    template <class U>
    operator U() {  // NOLINT(google-explicit-constructor): it converts to every part
        return Blank<U>();
    }
};

template <class T, std::size_t... I>
constexpr bool TakesBlankParts(std::index_sequence<I...> /*parts*/) {
    return requires {
        T{BlankPart<I>{}...};
    };
}

/// The number of parts that an aggregate is initialized from: its bases, then its fields.
template <class T, std::size_t Count = 0>
constexpr std::size_t PartCount() {
    if constexpr (TakesBlankParts<T>(std::make_index_sequence<Count + 1>{})) {
        return PartCount<T, Count + 1>();
    } else {
        return Count;
    }
}

template <class T, std::size_t... I>
T BlankAggregate(std::index_sequence<I...> /*parts*/) {
    static_assert(
        !requires {
            T{BlankPart<I>{}..., {}};
        },
        "a part of this record cannot be made blank: one made from whatever it is given, such "
        "as std::optional, would hold the blank of its contents instead of nothing");
    return T{BlankPart<I>{}...};
}

}  // namespace Detail

/// A value with every field zero, false or empty (a rotation is the identity), in nested records
/// too, whatever defaults the record gives its fields: an `Entity` field that defaults to
/// `Entity::Null` is entity 0 of generation 0 here. It is what a slot holds before anything is
/// written into it. Every part of an aggregate is initialized explicitly, so no default of the
/// record's own applies; a type that is not an aggregate is value-initialized, and must be one
/// whose default is its blank (see `defaultIsBlank`). What cannot be made blank does not compile: a
/// part made from whatever it is given, such as `std::optional`, and a type that is not an
/// aggregate and has defaults of its own.
template <class T>
T Blank() {
    if constexpr (std::is_aggregate_v<T> && !std::is_array_v<T>) {
        return Detail::BlankAggregate<T>(std::make_index_sequence<Detail::PartCount<T>()>{});
    } else {
        static_assert(defaultIsBlank<T>,
                      "this type is not an aggregate and has defaults of its own, which would "
                      "stand where nothing was written: make it an aggregate, or, if its default "
                      "is zero, nothing or empty, say so with defaultIsBlank");
        return T{};
    }
}

}  // namespace Quarn::Ecs
