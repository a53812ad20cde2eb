#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "lib/containers/comparison_comparer.h"

/// Sorting by a three-way comparison.
namespace QuarnLib::SortExtensions {

/// In place. Equal elements may end in any order.
template <class T>
void Sort(std::vector<T>& list, std::type_identity_t<Comparison<T>> comparison) {
    std::sort(list.begin(), list.end(), ComparisonComparer<T>(std::move(comparison)));
}

/// In place, by the elements' own order.
template <class T>
void Sort(std::vector<T>& list) {
    std::sort(list.begin(), list.end());
}

/// A list's elements in order, equal ones as the list has them. Every reading sorts a copy of the
/// list as it is then, so the list must outlive this.
template <class T>
class OrderedSequence {
public:
    OrderedSequence(const std::vector<T>& list, Comparison<T> comparison)
        : list(&list), comparer(std::move(comparison)) {}

    auto begin() {
        ordered = *list;
        std::stable_sort(ordered.begin(), ordered.end(), comparer);
        return std::counted_iterator(ordered.cbegin(), std::ssize(ordered));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<T>* list;
    ComparisonComparer<T> comparer;
    std::vector<T> ordered;
};

template <class T>
OrderedSequence<T> OrderBy(const std::vector<T>& list,
                           std::type_identity_t<Comparison<T>> comparison) {
    return {list, std::move(comparison)};
}

template <class T>
void OrderBy(const std::vector<T>&& temporary, std::type_identity_t<Comparison<T>>) = delete;

}  // namespace QuarnLib::SortExtensions
