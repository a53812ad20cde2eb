#pragma once

#include <cstddef>
#include <iterator>

namespace QuarnLib {

[[noreturn]] void ThrowIndexOutOfRange(std::ptrdiff_t index, std::ptrdiff_t size);

template <class List>
void CheckIndex(const List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) ThrowIndexOutOfRange(index, std::ssize(list));
}

/// Element `index` of a span or vector; throws `std::out_of_range` when there is none.
template <class List>
decltype(auto) At(const List& list, std::ptrdiff_t index) {
    CheckIndex(list, index);
    return list[index];
}

}  // namespace QuarnLib
