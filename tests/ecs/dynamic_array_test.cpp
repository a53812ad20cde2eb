#include "ecs/dynamic_array.h"

#include <cmath>
#include <list>

#include "ecs/world_fixture.h"

namespace Quarn::Ecs {
namespace {

using Letters = DynamicArray<std::string>;

std::string Joined(const Letters& letters) {
    std::string text;
    for (const std::string& letter : letters) text += letter;
    return text;
}

TEST(DynamicArray, EditsKeepOrGiveUpOrderAsPromised) {
    static constexpr auto isAOrC = [](std::string& letter) {
        return letter == "a" || letter == "c";
    };
    const std::pair<void (*)(Letters&), const char*> cases[] = {
        {[](Letters& l) { l.Insert(0, "x"); }, "xabca"},
        {[](Letters& l) { l.Insert(4, "x"); }, "abcax"},
        {[](Letters& l) { l.Insert(1, l[2]); }, "acbca"},
        {[](Letters& l) { l.Add(l[1]); }, "abcab"},
        {[](Letters& l) { l.AddRange(l); }, "abcaabca"},
        {[](Letters& l) { l.RemoveAt(1); }, "aca"},
        {[](Letters& l) { l.RemoveRange(1, 2); }, "aa"},
        {[](Letters& l) { l.RemoveRange(2, 0); }, "abca"},
        {[](Letters& l) { EXPECT_TRUE(l.Remove("a")); }, "bca"},
        {[](Letters& l) { EXPECT_FALSE(l.Remove("x")); }, "abca"},
        {[](Letters& l) { l.RemoveIfAll(isAOrC); }, "b"},
        {[](Letters& l) { l.RemoveIfFirst([](std::string& s) { return s != "a"; }); }, "aac"},
        {[](Letters& l) { l.ShiftLeft(); }, "bcaa"},
        {[](Letters& l) { l.ShiftRight(); }, "aabc"},
    };
    for (const auto& [edit, expected] : cases) {
        Letters letters(std::list<std::string>{"a", "b", "c", "a"});
        edit(letters);
        EXPECT_EQ(Joined(letters), expected);
    }
}

TEST(DynamicArray, EachWayOfAddingGrowsByItsOwnRule) {
    using Numbers = DynamicArray<int>;
    const std::pair<void (*)(Numbers&), int> cases[] = {
        {[](Numbers& n) { n.Add(); }, 4},
        {[](Numbers& n) { n.Push() = n.Add(); }, 8},
        {[](Numbers& n) { n.Insert(0, 1); }, 8},
        {[](Numbers& n) { n.AddRange(std::vector<int>(1)); }, 4},
        {[](Numbers& n) { n.AddRange(std::vector<int>(10)); }, 16},
        {[](Numbers& n) { n.Resize(3); }, 3},
        {[](Numbers& n) { n.Clear(); }, 4},
    };
    for (const auto& [edit, capacity] : cases) {
        Numbers numbers(4);
        numbers.numberOfItems = 3;
        edit(numbers);
        EXPECT_EQ(numbers.Capacity(), capacity);
    }
    Numbers none(0);
    none.Add(7);
    EXPECT_THAT(std::vector(none.begin(), none.end()), ElementsAre(7));
}

TEST(DynamicArray, SlotsAboveTheCountKeepWhatTheyHeld) {
    Letters letters(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(letters.Pop(), "c");
    letters.RemoveAt(0);
    letters.Resize(8);
    EXPECT_EQ(letters.ToString(), "Count : 1");
    EXPECT_EQ(letters.Add(), "b");
    EXPECT_EQ(letters.Add(), "c");
    EXPECT_EQ(letters.Add(), "");

    std::vector<std::string> copy(5, "-");
    letters.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre("-", "b", "b", "c", ""));
}

struct Knot {
    Entity to = Entity::Null;
};

struct RopeComp : IComponent {
    Entity from = Entity::Null;
    int length = 7;
    Knot knot;
    std::shared_ptr<int> tag = std::make_shared<int>(1);
};

TEST(DynamicArray, ASlotNeverWrittenHoldsZeroesWhateverTheRecordsOwnDefaults) {
    const auto isBlank = [](const RopeComp& rope) {
        return rope.from.id == EntityId{} && rope.length == 0 && rope.knot.to.id == EntityId{} &&
               !rope.tag;
    };
    DynamicArray<RopeComp> ropes(1);
    EXPECT_TRUE(isBlank(ropes[0])) << "made by the constructor";
    ropes.Add() = RopeComp();
    EXPECT_TRUE(isBlank(ropes.Add())) << "made by growth";
    ropes.Resize(4);
    EXPECT_TRUE(isBlank(ropes[3])) << "made by Resize";
    EXPECT_TRUE(ropes[0].from.IsNull() && ropes[0].knot.to.IsNull() && ropes[0].length == 7)
        << "a record written there keeps its defaults";
}

TEST(DynamicArray, RefusesSlotsThatDoNotExist) {
    DynamicArray<int> numbers(2);
    EXPECT_EQ(numbers[1], 0);
    EXPECT_THROW(numbers[2], std::out_of_range);
    EXPECT_THROW(numbers[-1], std::out_of_range);
    EXPECT_THROW(numbers.Peek(), std::out_of_range);
    EXPECT_THROW(numbers.ShiftLeft(), std::out_of_range);
    EXPECT_THROW(numbers.ShiftRight(), std::out_of_range);
}

struct LinkComp : IComponent {
    Entity entity;
    float weight = 0;

    bool operator==(const LinkComp&) const = default;
};

static_assert(!SearchableElement<ListComp>, "the marker's == must not stand in for a record's");

TEST_F(EcsTest, ArraysCompareRecordsFieldByField) {
    DynamicArray<LinkComp> links(std::vector<LinkComp>{{.entity = {&world, 1, 2}, .weight = NAN},
                                                       {.entity = {&world, 1, 2}, .weight = 0}});
    EXPECT_EQ(links.IndexOf({.entity = {nullptr, 1, 2}, .weight = -0.0F}), 1);
    EXPECT_FALSE(links.Contains({.entity = {&world, 1, 3}}));
    EXPECT_FALSE(links.Contains(links[0]));

    struct MarkerComp : IComponent {};
    DynamicArray<MarkerComp> markers(2);
    EXPECT_EQ(markers.IndexOf({}), -1);
    markers.Add();
    EXPECT_EQ(markers.IndexOf({}), 0);
}

TEST(DynamicArray, TheCursorSeesWhatIsAppendedUnderIt) {
    DynamicArray<int> numbers(std::vector{1, 2});
    std::vector<int> seen;
    auto cursor = numbers.GetEnumerator();
    while (cursor.MoveNext()) {
        seen.push_back(cursor.Current());
        if (seen.size() == 1) numbers.Add(3);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    cursor.Reset();
    ASSERT_TRUE(cursor.MoveNext());
    EXPECT_EQ(cursor.Current(), 1);
}

}  // namespace
}  // namespace Quarn::Ecs
