#pragma once

/// Moves a place on a chain of segments: the index of a segment, and a distance along it.
/// `lengthOf(index)` is asked only about the segments that are crossed or landed on.
namespace QuarnLib::Math::SegmentStepping {

/// False on running out of segments, which includes landing exactly on the end. A place exactly on
/// a joint belongs to the later segment.
template <class LengthOf>
bool Forward(int& index, float& distance, float movement, int segmentCount, LengthOf lengthOf) {
    for (distance += movement; index < segmentCount; ++index) {
        const float length = lengthOf(index);
        if (distance < length) return true;
        distance -= length;
    }
    return false;
}

/// False on passing the start; landing exactly on it is still on the chain.
template <class LengthOf>
bool Back(int& index, float& distance, float movement, LengthOf lengthOf) {
    distance -= movement;
    while (distance < 0 && --index >= 0) distance += lengthOf(index);
    return index >= 0;
}

}  // namespace QuarnLib::Math::SegmentStepping
