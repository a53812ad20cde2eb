/*
 * Checks the bit sets that describe tags, the map that finds an archetype by them, and a table
 * that grows on writing. The tested bits lie around 32, because a set keeps its bits in 32-bit
 * words. Copies of a set share those words, so whoever keeps one needs a clone.
 */
#include "ecs/world_fixture.h"

namespace Quarn::Ecs {
namespace {

using Archetypes = EcsTest;

BitSet Tags(std::initializer_list<int> ids) {
    BitSet tags = BitSetFactory::CreateTagBitSet();
    for (const int id : ids) tags.SetBit(id);
    return tags;
}

TEST_F(Archetypes, BitSetsWorkAcrossWordsAndShareThemUnlessCloned) {
    BitSet tags = Tags({32, 0, 31});
    EXPECT_EQ(BitSetFactory::TagNumberOfSets(), 2);
    // Bits 0 and 31 are the ends of the first word, and bit 32 opens the second.
    EXPECT_THAT(std::vector(tags.Words().begin(), tags.Words().end()),
                ElementsAre(0x8000'0001U, 1U));
    EXPECT_TRUE(Tags({31, 32}).IsSubsetOf(tags));
    EXPECT_FALSE(tags.IsSubsetOf(Tags({0, 31})));
    EXPECT_TRUE(tags.AnyMatchingBits(Tags({1, 32})));
    EXPECT_FALSE(tags.AnyMatchingBits(Tags({1})));

    const BitSet copy = tags;  // NOLINT(performance-unnecessary-copy-initialization)
    const BitSet clone = tags.Clone();
    tags.ClearBit(31);
    EXPECT_EQ(copy.NumberOfSetBits(), 2);
    EXPECT_THAT(clone.Ids(), ElementsAre(0, 31, 32));
}

TEST_F(Archetypes, AWalkOverABitSetReadsEachWordWhenItGetsThere) {
    BitSet tags = Tags({0, 5});
    std::vector<int> seen;
    for (const int id : tags.Iterate()) {
        seen.push_back(id);
        // Bit 5 is still seen, since its word was read before the change; bit 32 lies in a word
        // not yet read.
        tags.ClearBit(5);
        tags.SetBit(32);
    }
    EXPECT_THAT(seen, ElementsAre(0, 5, 32));
    EXPECT_THAT(Tags({}).Ids(), ElementsAre());
}

TEST_F(Archetypes, CombinationsThatHashAlikeStayApart) {
    const BitSet none = BitSetFactory::CreateComponentBitSet();
    BitSet low = Tags({0});
    ASSERT_EQ(BitSet::Hash(low), BitSet::Hash(Tags({32})));

    bool made = false;
    Archetype* first = &world.archetypeMap.GetArchetype(none, low, made);
    EXPECT_TRUE(made);
    // The map needs its own clone of the key: if it shared these words, the lookup of {0} below
    // would make a second archetype.
    low.ClearAll();
    EXPECT_NE(&world.archetypeMap.GetArchetype(none, Tags({32}), made), first);
    EXPECT_TRUE(made);
    EXPECT_EQ(&world.archetypeMap.GetArchetype(none, Tags({0}), made), first);
    EXPECT_FALSE(made);
}

TEST(UniqueIdDic, GrowsOnlyToWrite) {
    UniqueIdDic<int> table(-1, 2);
    EXPECT_EQ(table.Get(5), -1);
    // Writing index 5 grows the table to 6; slot 4, added on the way, holds 0, while the removed
    // slot 0 gives -1.
    table.Set(5) = 7;
    table.Remove(0);
    EXPECT_EQ(table.Size(), 6);
    EXPECT_THAT((std::array{table.Get(0), table.Get(4), table.Get(5)}), ElementsAre(-1, 0, 7));
}

}  // namespace
}  // namespace Quarn::Ecs
