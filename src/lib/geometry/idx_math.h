#pragma once

#include <cassert>

/// Indices into an array whose end joins its start.
namespace Quarn::QuarnLib::Math::IdxMath {

/// The steps forward from one valid index to another.
constexpr int Distance(int from, int to, int arrayLength) {
    return to < from ? to - from + arrayLength : to - from;
}

/// Any index, negative too, wrapped into the array.
constexpr int RepeatIdx(int idx, int arrayLength) {
    assert(arrayLength > 0);
    const int remainder = idx % arrayLength;
    return remainder < 0 ? remainder + arrayLength : remainder;
}

}  // namespace Quarn::QuarnLib::Math::IdxMath
