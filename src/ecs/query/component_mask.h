#pragma once

#include <cstdint>

#include "ecs/storage/bit_set.h"

namespace Quarn::Ecs {

/// Which archetypes a query wants: components and tags that they must have, and must not have.
struct ComponentMask {
    BitSet includeComponentSet = BitSetFactory::CreateComponentBitSet();
    BitSet excludeComponentSet = BitSetFactory::CreateComponentBitSet();
    BitSet includeTagSet = BitSetFactory::CreateTagBitSet();
    BitSet excludeTagSet = BitSetFactory::CreateTagBitSet();

    void IncludeComponent(int componentId) { includeComponentSet.SetBit(componentId); }
    void ExcludeComponent(int componentId) { excludeComponentSet.SetBit(componentId); }
    void IncludeTag(int tagId) { includeTagSet.SetBit(tagId); }
    void ExcludeTag(int tagId) { excludeTagSet.SetBit(tagId); }

    bool IsCompatible(const BitSet& componentBitSet, const BitSet& tagBitSet) const;

    bool operator==(const ComponentMask& other) const;
    std::uint32_t GetHashCode() const;
};

}  // namespace Quarn::Ecs
