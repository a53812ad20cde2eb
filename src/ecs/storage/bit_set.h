#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

namespace Quarn::Ecs {

/// A set of component ids or of tag ids. Copies share their words; `Clone` makes a set apart. Two
/// sets that are compared must be of one kind, and so of one length.
class BitSet {
public:
    using Word = std::uint32_t;
    static constexpr int SetBitLenght = 32;

    /// A walk over a set's ids, ascending, for one range-for. It reads each word when it gets
    /// there, so it sees changes to the later words only.
    class IdWalk {
    public:
        explicit IdWalk(const BitSet& set) : sets(set.sets), numberOfSets(set.numberOfSets) {}

        IdWalk begin() const;
        std::default_sentinel_t end() const { return {}; }

        int operator*() const;
        IdWalk& operator++();
        bool operator==(std::default_sentinel_t) const { return unvisited == 0; }

    private:
        std::shared_ptr<const Word[]> sets;
        int numberOfSets;
        int intIdx = -1;
        Word unvisited = 0;  ///< the bits of that word from the current id on
    };

    /// Without words.
    BitSet() = default;
    explicit BitSet(int numberOfSets);

    bool IsBitSet(int id) const { return (WordOf(id) & MaskOf(id)) != 0; }
    void SetBit(int id) { WordOf(id) |= MaskOf(id); }
    void ClearBit(int id) { WordOf(id) &= ~MaskOf(id); }
    void AssignBit(int id, bool set) { set ? SetBit(id) : ClearBit(id); }

    void ClearAll() {
        // The test keeps this from becoming a call of memset, which costs more than a few words do.
        for (int i = 0; i < numberOfSets; ++i) {
            if (sets[i] != 0) sets[i] = 0;
        }
    }

    bool IsSame(const BitSet& other) const {
        return !AnyWord(other, [](Word own, Word theirs) { return own ^ theirs; });
    }
    bool IsSubsetOf(const BitSet& other) const {
        return !AnyWord(other, [](Word own, Word theirs) { return own & ~theirs; });
    }
    bool AnyMatchingBits(const BitSet& other) const {
        return AnyWord(other, [](Word own, Word theirs) { return own & theirs; });
    }

    BitSet Clone() const;
    IdWalk Iterate() const { return IdWalk(*this); }
    /// The ids in the set now, ascending.
    std::vector<int> Ids() const;
    int NumberOfSetBits() const;

    /// All the words, or-ed together.
    static Word Hash(const BitSet& bitSet) {
        Word hash = 0;
        for (const Word word : bitSet.Words()) hash |= word;
        return hash;
    }

    std::span<const Word> Words() const {
        return {sets.get(), static_cast<std::size_t>(numberOfSets)};
    }

private:
    /// The id's bit is bit `bitIdx` of word `intIdx`, counted from the least significant.
    static void GetIdx(int componentPoolIdx, int& intIdx, int& bitIdx) {
        const auto id = static_cast<unsigned>(componentPoolIdx);
        intIdx = static_cast<int>(id / SetBitLenght);
        bitIdx = static_cast<int>(id % SetBitLenght);
    }

    Word& WordOf(int id) const {
        assert(id >= 0 && id < numberOfSets * SetBitLenght);
        int intIdx = 0;
        int bitIdx = 0;
        GetIdx(id, intIdx, bitIdx);
        return sets[intIdx];
    }
    static Word MaskOf(int id) {
        int intIdx = 0;
        int bitIdx = 0;
        GetIdx(id, intIdx, bitIdx);
        return Word{1} << bitIdx;
    }

    template <class Combine>
    bool AnyWord(const BitSet& other, Combine combine) const {
        assert(other.numberOfSets == numberOfSets);
        for (int i = 0; i < numberOfSets; ++i) {
            if (combine(sets[i], other.sets[i]) != 0) return true;
        }
        return false;
    }

    std::shared_ptr<Word[]> sets;
    int numberOfSets = 0;
};

/// Makes empty sets with room for every component type, or every tag type, of the program.
namespace BitSetFactory {

int ComponentNumberOfSets();
int TagNumberOfSets();
BitSet CreateComponentBitSet();
BitSet CreateTagBitSet();
BitSet::Word Hash(const BitSet& bitSet);
BitSet::Word Hash(const BitSet& componentBitSet, const BitSet& tagBitSet);

}  // namespace BitSetFactory

}  // namespace Quarn::Ecs
