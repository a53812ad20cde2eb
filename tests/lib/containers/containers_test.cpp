/*
 * Pins down the ordering, random drawing and state changes of the container helpers, including the
 * input they refuse. Randomness is made testable by checking counts per cycle or shares over many
 * draws, not single results. The comparison function that groups numbers by their tens is shared
 * by the tests for stable ordering and for type-erased comparing.
 */
#include <gmock/gmock.h>

#include "lib/containers/qrn_bucket.h"
#include "lib/containers/simple_state_machine.h"
#include "lib/containers/sort_extensions.h"
#include "lib/containers/weighted_random_selector.h"

namespace {

using namespace ::QuarnLib;
using Quarn::QuarnLib::DataStructures::WeightedRandomSelector;
using testing::ElementsAre;

// Integer division makes 35 and 31 equal, which lets a test see whether equal elements keep their
// order.
int ByTens(const int& a, const int& b) {
    return a / 10 - b / 10;
}

TEST(SortExtensions, SortsInPlace) {
    std::vector list{30, 10, 20};
    SortExtensions::Sort(list, [](int a, int b) { return b - a; });
    EXPECT_THAT(list, ElementsAre(30, 20, 10));
    SortExtensions::Sort(list);
    EXPECT_THAT(list, ElementsAre(10, 20, 30));
}

TEST(SortExtensions, OrdersStablyAtTheTimeOfReading) {
    std::vector list{35, 19, 31};
    auto ordered = SortExtensions::OrderBy(list, ByTens);
    // Added after OrderBy but before reading, and still found in the result. As push_back may move
    // the elements, the ordering has to refer to the vector and not to its storage.
    list.push_back(12);
    std::vector<int> read;
    for (const int value : ordered) read.push_back(value);
    EXPECT_THAT(read, ElementsAre(19, 12, 35, 31));
    EXPECT_THAT(list, ElementsAre(35, 19, 31, 12));
}

TEST(ComparisonComparer, UnboxesItsOwnTypeOnly) {
    const ComparisonComparer<int> numbers(ByTens);
    EXPECT_EQ(numbers.Compare(std::any(30), std::any(10)), 2);
    EXPECT_THROW(numbers.Compare(std::any(1), std::any(1.0F)), std::bad_any_cast);

    // An empty any is read as a null pointer. For null against text, !b - !a is 0 - 1 = -1, so
    // null comes first.
    const ComparisonComparer<const char*> nullsFirst([](auto a, auto b) { return !b - !a; });
    EXPECT_EQ(nullsFirst.Compare(std::any(), std::any("text")), -1);
}

std::string Draw(QrnBucket<char>& bucket, int count) {
    std::string drawn;
    while (std::ssize(drawn) < count) drawn += bucket.PickRandom();
    // Sorting hides the random order and leaves the counts to compare.
    std::ranges::sort(drawn);
    return drawn;
}

TEST(QrnBucket, EveryCycleGivesEachElementItsCount) {
    QrnBucket<char> bucket;
    // A count of 0 adds nothing, so the bucket is still empty and picking throws.
    bucket.Add('x', 0);
    EXPECT_THROW(bucket.PickRandom(), std::out_of_range);
    bucket.Add('a', 2);
    bucket.Add('b', 1);
    // A negative count acts as one: a cycle holds two a, one b and one c, four draws in total.
    bucket.Add('c', -3);
    std::set<char> openers;
    for (int cycle = 0; cycle < 100; ++cycle) {
        // Peeking uses nothing up, as the four draws after it still give a full cycle.
        openers.insert(bucket.Peek());
        ASSERT_EQ(Draw(bucket, 4), "aabc");
    }
    EXPECT_EQ(openers.size(), 3U);
}

TEST(QrnBucket, ResetBeginsACycleButKeepsThePeekedElement) {
    QrnBucket<char> bucket;
    for (const char letter : {'a', 'b', 'c'}) bucket.Add(letter, 1);
    const char peeked = bucket.Peek();
    bucket.Reset();
    EXPECT_EQ(bucket.Peek(), peeked);
    EXPECT_EQ(bucket.PickRandom(), peeked);
    // The peeked element came on top of the new cycle, so three further draws still give each
    // letter once.
    EXPECT_EQ(Draw(bucket, 3), "abc");
}

TEST(SimpleStateMachine, CallsBackBeforeChangingState) {
    DataStructures::SimpleStateMachine<int, std::string> machine;
    std::vector<std::tuple<int, int, int>> heard;
    for (const int state : {0, 1, 2}) machine.AddState(state);
    // Reaches just the states added so far. State 3 comes later, so the final "go" is refused
    // there; "go" in state 1 is refused as well.
    machine.AddTransitionFromAnyState(
        1, "go", [&](int from, int to) { heard.emplace_back(from, to, machine.CurrentState()); });
    machine.AddState(3);
    machine.AddTransition(1, 2, "on");
    machine.AddTransition(1, 3, "out");

    const std::pair<const char*, bool> steps[] = {{"on", false}, {"go", true}, {"go", false},
                                                  {"on", true},  {"go", true}, {"out", true},
                                                  {"go", false}};
    for (const auto& [action, taken] : steps) EXPECT_EQ(machine.Action(action), taken) << action;
    // The third number is the state during the callback, still the old one. Refused actions leave
    // no entry.
    EXPECT_THAT(heard, ElementsAre(std::tuple(0, 1, 0), std::tuple(2, 1, 2)));
    EXPECT_EQ(machine.CurrentState(), 3);
}

TEST(SimpleStateMachine, RefusesDuplicatesAndUnknownStates) {
    DataStructures::SimpleStateMachine<int, char> machine;
    machine.AddState(1);
    // The target state 2 need not exist yet; an unknown source state is refused at once.
    machine.AddTransition(1, 2, 'a');
    EXPECT_THROW(machine.AddState(1), std::invalid_argument);
    EXPECT_THROW(machine.AddTransition(1, 3, 'a'), std::invalid_argument);
    EXPECT_THROW(machine.AddTransition(2, 1, 'a'), std::out_of_range);
    EXPECT_THROW(machine.Action('a'), std::out_of_range);
}

TEST(WeightedRandomSelector, PicksInProportionToWeight) {
    Engine::Random::Seed(1);
    WeightedRandomSelector<int> selector(4);
    const float weights[] = {1, -2, 3, 0};
    for (int item = 0; item < 4; ++item) selector.Add(item, weights[item]);
    std::array<int, 4> picks{};
    for (int i = 0; i < 8000; ++i) ++picks.at(selector.Pick());
    // Negative and zero weights are never picked, so the total is 1 + 3 = 4 and item 0 expects a
    // quarter of 8000.
    EXPECT_NEAR(picks[0], 2000, 150);
    EXPECT_EQ(picks[0] + picks[2], 8000);
}

}  // namespace
