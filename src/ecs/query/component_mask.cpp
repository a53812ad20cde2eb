/*
 * Tests an archetype's component and tag sets against a mask, and gives masks the equality and the
 * hash that a map keyed by them needs.
 */
#include "ecs/query/component_mask.h"

#include <array>

#include "engine/core/hash.h"

namespace Quarn::Ecs {

bool ComponentMask::IsCompatible(const BitSet& componentBitSet, const BitSet& tagBitSet) const {
    // A mask with no bits set matches every archetype. One that includes components 1 and 3 and
    // excludes 4 accepts {1, 3, 7} but rejects {1, 3, 4}.
    return includeComponentSet.IsSubsetOf(componentBitSet) &&
           !excludeComponentSet.AnyMatchingBits(componentBitSet) &&
           includeTagSet.IsSubsetOf(tagBitSet) && !excludeTagSet.AnyMatchingBits(tagBitSet);
}

bool ComponentMask::operator==(const ComponentMask& other) const {
    return includeComponentSet.IsSame(other.includeComponentSet) &&
           excludeComponentSet.IsSame(other.excludeComponentSet) &&
           includeTagSet.IsSame(other.includeTagSet) && excludeTagSet.IsSame(other.excludeTagSet);
}

std::uint32_t ComponentMask::GetHashCode() const {
    // The four hashes keep fixed places, so including a component and excluding it give different
    // input to the final hash.
    const std::array hashes = {BitSet::Hash(includeComponentSet), BitSet::Hash(excludeComponentSet),
                               BitSet::Hash(includeTagSet), BitSet::Hash(excludeTagSet)};
    return Engine::XxHash32(std::as_bytes(std::span(hashes)));
}

}  // namespace Quarn::Ecs
