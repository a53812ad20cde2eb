/*
 * Checks the life of an event: sent ones wait until a dispatch makes them current, and the next
 * dispatch or a consume drops them. Events are kept apart by type, and a sequence from ListenEvent
 * is a live view that follows the current ones. A walk already under way throws once its events
 * are dropped.
 */
#include "ecs/systems/event_manager.h"

#include <gmock/gmock.h>

namespace Quarn::Ecs {
namespace {

template <int N>
struct NumberEvent : IEvent {
    int number = 0;
};
using Ping = NumberEvent<0>;
using Pong = NumberEvent<1>;

std::vector<int> Heard(const EventSequence<Ping>& sequence) {
    std::vector<int> numbers;
    for (const Ping ping : sequence) numbers.push_back(ping.number);
    return numbers;
}

TEST(Events, ConsumingTakesOnlyTheCurrentOnesOfThatType) {
    EventManager events;
    const auto pings = events.ListenEvent<Ping>();
    events.SendEvent(Ping{.number = 1});
    events.SendEvent(Pong{.number = 9});
    events.DispatchEvents();
    // The event sent during the walk stays pending: the walk ends after 1, and consuming does not
    // touch the 2.
    for (const Ping ping : pings) events.SendEvent(Ping{.number = ping.number + 1});
    EXPECT_THAT(Heard(pings), testing::ElementsAre(1));

    events.ConsumeEvent<Ping>();
    EXPECT_FALSE(events.HasEvent<Ping>());
    EXPECT_TRUE(events.HasEvent<Pong>());
    events.DispatchEvents();
    EXPECT_THAT(Heard(pings), testing::ElementsAre(2));
}

TEST(Events, AWalkFailsOnceItsEventsAreGone) {
    for (const auto empty : {&EventManager::DispatchEvents, &EventManager::ConsumeEvent<Ping>}) {
        EventManager events;
        events.SendEvent(Ping{});
        events.DispatchEvents();
        // With this one pending, the dispatch puts a new event in place, and the old walk must
        // fail even so.
        events.SendEvent(Ping{});
        auto walk = events.ListenEvent<Ping>().begin();
        (events.*empty)();
        EXPECT_THROW(++walk, std::logic_error);
    }
}

TEST(Events, ListenersShareAnObjectEvent) {
    EventManager events;
    const auto sent = std::make_shared<Ping>();
    events.SendEvent(sent);
    events.DispatchEvents();
    // A shared pointer to Ping is an event type of its own.
    EXPECT_FALSE(events.HasEvent<Ping>());
    EXPECT_EQ(*events.ListenEvent<std::shared_ptr<Ping>>().begin(), sent);
    events.DispatchEvents();
    EXPECT_EQ(sent.use_count(), 1);
}

// In a process of its own, since ids are never given back.
TEST(EventsDeathTest, ThereIsNoSlotForASixtyFifthType) {
    const auto useUpIds = [] {
        // Stops once the last id that fits, MaxNumberOfEvents - 1, is taken; NumberEvent<2>, sent
        // nowhere else here, then gets one too many.
        while (EventIdCounter::Take() < EventManager::MaxNumberOfEvents - 1) {
        }
        try {
            EventManager().SendEvent(NumberEvent<2>{});
        } catch (const std::length_error&) {
            std::_Exit(65);
        }
    };
    EXPECT_EXIT(useUpIds(), testing::ExitedWithCode(65), "");
}

}  // namespace
}  // namespace Quarn::Ecs
