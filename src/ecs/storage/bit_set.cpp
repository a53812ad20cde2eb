#include "ecs/storage/bit_set.h"

#include <algorithm>
#include <bit>

#include "ecs/registry/id_managers.h"

namespace Quarn::Ecs {
namespace {

int WordsFor(int numberOfIds) {
    return (numberOfIds + BitSet::SetBitLenght - 1) / BitSet::SetBitLenght;
}

}  // namespace

BitSet::IdWalk BitSet::IdWalk::begin() const {
    IdWalk first = *this;
    return ++first;
}

int BitSet::IdWalk::operator*() const {
    return intIdx * SetBitLenght + std::countr_zero(unvisited);
}

BitSet::IdWalk& BitSet::IdWalk::operator++() {
    unvisited &= unvisited - 1;
    while (unvisited == 0 && intIdx + 1 < numberOfSets) unvisited = sets[++intIdx];
    return *this;
}

BitSet::BitSet(int numberOfSets)
    : sets(std::make_shared<Word[]>(numberOfSets)), numberOfSets(numberOfSets) {}

BitSet BitSet::Clone() const {
    BitSet clone(numberOfSets);
    std::ranges::copy(Words(), clone.sets.get());
    return clone;
}

std::vector<int> BitSet::Ids() const {
    std::vector<int> ids;
    for (const int id : Iterate()) ids.push_back(id);
    return ids;
}

int BitSet::NumberOfSetBits() const {
    int count = 0;
    for (const Word word : Words()) count += std::popcount(word);
    return count;
}

int BitSetFactory::ComponentNumberOfSets() {
    return WordsFor(ComponentIdManager::NumberOfComponents());
}

int BitSetFactory::TagNumberOfSets() {
    return WordsFor(TagIdManager::NumberOfTags());
}

BitSet BitSetFactory::CreateComponentBitSet() {
    return BitSet(ComponentNumberOfSets());
}

BitSet BitSetFactory::CreateTagBitSet() {
    return BitSet(TagNumberOfSets());
}

BitSet::Word BitSetFactory::Hash(const BitSet& bitSet) {
    return BitSet::Hash(bitSet);
}

BitSet::Word BitSetFactory::Hash(const BitSet& componentBitSet, const BitSet& tagBitSet) {
    return Hash(componentBitSet) | Hash(tagBitSet);
}

}  // namespace Quarn::Ecs
