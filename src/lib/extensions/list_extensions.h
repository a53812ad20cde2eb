#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/scalar.h"
#include "lib/containers/checked_index.h"

/// Asking for an element that the list lacks throws `std::out_of_range`.
namespace QuarnLib::ListExtensions {

template <class T>
using ListAction = std::function<T(T)>;

/// 0 is the last element.
template <class List>
decltype(auto) QrnFromEnd(const List& list, int idx) {
    return At(list, std::ssize(list) - 1 - idx);
}

template <class List>
decltype(auto) QrnLast(const List& list) {
    return QrnFromEnd(list, 0);
}

template <class List>
decltype(auto) QrnGetClamped(const List& list, int idx) {
    return At(list, Engine::Clamp<std::ptrdiff_t>(idx, 0, std::ssize(list) - 1));
}

template <class T>
void QrnRemoveLast(std::vector<T>& list) {
    CheckIndex(list, std::ssize(list) - 1);
    list.pop_back();
}

template <class T>
std::vector<T> QrnCopy(const std::vector<T>& list) {
    return list;
}

/// Replaces each element by the action's result.
template <class T>
void QrnForeach(std::vector<T>& list, const std::type_identity_t<ListAction<T>>& action) {
    std::transform(list.begin(), list.end(), list.begin(), action);
}

}  // namespace QuarnLib::ListExtensions
