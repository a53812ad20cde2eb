#include "ecs/storage/archetype_map.h"

#include "ecs/registry/id_managers.h"

namespace Quarn::Ecs {

ArchetypeMap::ArchetypeMap()
    : customResetMap(nullptr, ComponentIdManager::NumberOfComponents()),
      customAssignMap(nullptr, ComponentIdManager::NumberOfComponents()) {}

Archetype& ArchetypeMap::GetArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet,
                                      bool& newArchetypeGenerated) {
    newArchetypeGenerated = false;
    if (cachedArchetype && cachedArchetype->Is(componentBitSet, tagBitSet)) return *cachedArchetype;

    Chain& chain = ChainOf(componentBitSet, tagBitSet);
    for (Archetype* archetype : chain) {
        if (archetype->Is(componentBitSet, tagBitSet)) return *(cachedArchetype = archetype);
    }
    newArchetypeGenerated = true;
    cachedArchetype = chain.emplace_back(&MakeArchetype(componentBitSet, tagBitSet));
    return *cachedArchetype;
}

ArchetypeMap::Chain& ArchetypeMap::ChainOf(const BitSet& componentBitSet, const BitSet& tagBitSet) {
    // Every move of an entity comes through here, so the two hashes are mixed by multiplying: the
    // top bits of the product depend on all of theirs.
    constexpr BitSet::Word goldenRatio = 0x9E3779B1;
    const BitSet::Word mixed =
        (BitSet::Hash(componentBitSet) * goldenRatio + BitSet::Hash(tagBitSet)) * goldenRatio;
    return buckets[mixed >> (BitSet::SetBitLenght - bucketBits)];
}

Archetype& ArchetypeMap::MakeArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet) {
    archetypes.push_back(std::make_unique<Archetype>(componentBitSet.Clone(), tagBitSet.Clone()));
    Archetype& archetype = *archetypes.back();
    for (const int id : archetype.componentIds) {
        archetype.GetComponentPool(id)->SetCustomReset(customResetMap.Get(id));
        archetype.GetComponentPool(id)->SetCustomAssign(customAssignMap.Get(id));
    }
    return archetype;
}

}  // namespace Quarn::Ecs
