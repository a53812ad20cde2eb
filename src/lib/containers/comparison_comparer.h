#pragma once

#include <any>
#include <functional>
#include <utility>

namespace QuarnLib {

/// Negative, zero or positive, as the first value comes before, with or after the second.
template <class T>
using Comparison = std::function<int(const T&, const T&)>;

/// Turns a three-way comparison into the ordering that the standard algorithms take.
template <class T>
class ComparisonComparer {
public:
    explicit ComparisonComparer(Comparison<T> comparison) : _comparison(std::move(comparison)) {}

    int Compare(const T& x, const T& y) const { return _comparison(x, y); }

    /// Throws `std::bad_any_cast` for a value that is not a `T`. An empty one is a null `T`, where
    /// `T` is a kind of pointer.
    int Compare(const std::any& o1, const std::any& o2) const {
        return _comparison(Unbox(o1), Unbox(o2));
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    static T Unbox(const std::any& boxed) {
        if constexpr (requires(T pointer) { *pointer; }) {
            if (!boxed.has_value()) return T{};
        }
        return std::any_cast<T>(boxed);
    }

    Comparison<T> _comparison;
};

}  // namespace QuarnLib
