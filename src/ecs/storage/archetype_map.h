#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ecs/storage/archetype.h"
#include "ecs/storage/unique_id_dic.h"

namespace Quarn::Ecs {

/// A world's archetypes by combination. It makes each on first request, gives its pools the hooks
/// set by then, and keeps it for good.
class ArchetypeMap {
public:
    ArchetypeMap();

    /// The sets are only read. Telling the queries of a new archetype is the caller's part.
    Archetype& GetArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet,
                            bool& newArchetypeGenerated);

    std::vector<std::unique_ptr<Archetype>> archetypes;  ///< in the order they were made
    UniqueIdDic<ErasedHook> customResetMap;              ///< by component id
    UniqueIdDic<ErasedHook> customAssignMap;             ///< by component id

private:
    using Chain = std::vector<Archetype*>;
    static constexpr int bucketBits = 7;

    Chain& ChainOf(const BitSet& componentBitSet, const BitSet& tagBitSet);
    [[gnu::cold]] Archetype& MakeArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet);

    std::array<Chain, 1 << bucketBits> buckets;
    /// The last answer: entities of one template are often set up one after another.
    Archetype* cachedArchetype = nullptr;
};

}  // namespace Quarn::Ecs
