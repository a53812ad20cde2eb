#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Quarn {

/// A list in a component. Copies of the component share it, and it equals only itself.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> Share(std::vector<T> elements) {
    return std::make_shared<std::vector<T>>(std::move(elements));
}

/// The elements of a list; none for one that is unset.
template <class T>
std::span<T> Items(const SharedList<T>& list) {
    return list ? std::span<T>(*list) : std::span<T>();
}

}  // namespace Quarn
