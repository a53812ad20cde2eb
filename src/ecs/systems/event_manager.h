#pragma once

#include <any>
#include <array>
#include <concepts>
#include <iterator>
#include <memory>
#include <vector>

#include "ecs/markers.h"

namespace Quarn::Ecs {

/// A record that listeners get copies of, or a `std::shared_ptr` to one that they all share.
template <class T>
concept EventType =
    std::derived_from<T, IEvent> || std::convertible_to<T, std::shared_ptr<const IEvent>>;

/// Hands out the event ids of the process, none of them twice.
class EventIdCounter {
public:
    /// The next unused id. Throws `std::length_error` when there is none.
    static int Take();

private:
    static inline int Counter = 0;
};

/// An event type's id, taken at its first use and the same for every manager.
template <EventType T>
int EventId() {
    static const int id = EventIdCounter::Take();
    return id;
}

template <EventType T>
class EventSequence;

/// One-frame events: what is sent becomes current at the next dispatch and goes at the one after.
class EventManager {
public:
    static constexpr int MaxNumberOfEvents = 64;

    /// The events of one type.
    struct Slot {
        std::vector<std::any> waitingEvents;
        std::vector<std::any> events;
        unsigned changeCount = 0;  ///< how often `events` was emptied

        void EmptyCurrent();
        /// Throws `std::logic_error` if `events` was emptied since the count was read.
        void RequireUnchanged(unsigned rememberedCount) const;
    };

    template <EventType T>
    void SendEvent(T e) {
        slots[EventId<T>()].waitingEvents.emplace_back(std::move(e));
    }

    template <EventType T>
    EventSequence<T> ListenEvent() const {
        return EventSequence<T>(slots.data());
    }

    template <EventType T>
    bool HasEvent() const {
        return !slots[EventId<T>()].events.empty();
    }

    /// Takes the current events from everyone who looks later. Waiting ones stay.
    template <EventType T>
    void ConsumeEvent() {
        slots[EventId<T>()].EmptyCurrent();
    }

    void DispatchEvents();

private:
    std::array<Slot, MaxNumberOfEvents> slots;
};

/// The events of one type in the order they were sent, for a range-for. A walk sees those that are
/// current when it begins; if they are consumed or dispatched away under it, its next step throws.
template <EventType T>
class EventSequence {
public:
    class Walk {
    public:
        explicit Walk(const EventManager::Slot& slot)
            : slot(&slot), changeCount(slot.changeCount) {}

        T operator*() const {
            slot->RequireUnchanged(changeCount);
            return std::any_cast<T>(slot->events[index]);
        }

        Walk& operator++() {
            slot->RequireUnchanged(changeCount);
            ++index;
            return *this;
        }

        bool operator==(std::default_sentinel_t) const { return index >= slot->events.size(); }

    private:
        const EventManager::Slot* slot;
        unsigned changeCount;
        std::size_t index = 0;
    };

    explicit EventSequence(const EventManager::Slot* slots) : slots(slots) {}

    Walk begin() const { return Walk(slots[EventId<T>()]); }
    std::default_sentinel_t end() const { return {}; }

private:
    const EventManager::Slot* slots;
};

}  // namespace Quarn::Ecs
