#pragma once

#include <cassert>
#include <utility>
#include <vector>

namespace Quarn::Ecs {

/// A table keyed by small ids that are not negative.
template <class T>
class UniqueIdDic {
public:
    UniqueIdDic(T emptyValue, int initSize) : values(initSize), emptyValue(std::move(emptyValue)) {}

    int Size() const { return static_cast<int>(values.size()); }

    /// The slot to write; the table grows just enough to have it.
    T& Set(int key) {
        assert(key >= 0);
        if (key >= Size()) values.resize(key + 1);
        return values[key];
    }

    /// The empty value for a key beyond the end.
    const T& Get(int key) const {
        assert(key >= 0);
        return key < Size() ? values[key] : emptyValue;
    }

    void Remove(int key) {
        assert(key >= 0 && key < Size());
        values[key] = emptyValue;
    }

private:
    std::vector<T> values;
    T emptyValue;
};

}  // namespace Quarn::Ecs
