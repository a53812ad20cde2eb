#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Quarn::Ecs {

template <class T>
T Blank();

namespace Detail {

/// Stands for one initializer of an aggregate, and becomes the blank of the part it initializes.
template <std::size_t>
struct BlankPart {
    template <class U>
    operator U() const {  // NOLINT(google-explicit-constructor): it converts to every part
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
        "a part of this record can be initialized, but not from a blank");
    return T{BlankPart<I>{}...};
}

}  // namespace Detail

/// A value with every field zero, false or empty, in nested records too, whatever defaults the
/// record gives its fields: an `Entity` field that defaults to `Entity::Null` is entity 0 of
/// generation 0 here. It is what a slot holds before anything is written into it. Every part of
/// an aggregate is initialized explicitly, so no default of the record's own applies; any other
/// type is value-initialized. A field whose type is made from whatever it is given, such as
/// `std::optional`, would hold the blank of its contents rather than nothing, so records keep such
/// fields out.
template <class T>
T Blank() {
    if constexpr (std::is_aggregate_v<T> && !std::is_array_v<T>) {
        return Detail::BlankAggregate<T>(std::make_index_sequence<Detail::PartCount<T>()>{});
    } else {
        return T{};
    }
}

}  // namespace Quarn::Ecs
