#include "ecs/storage/archetype_map.h"

#include "ecs/registry/id_managers.h"
#include "engine/core/hash.h"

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
    const std::array hashes = {BitSet::Hash(componentBitSet), BitSet::Hash(tagBitSet)};
    return buckets[Engine::XxHash32(std::as_bytes(std::span(hashes))) % bucketCount];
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
