#pragma once

#include <concepts>
#include <span>
#include <vector>

#include "ecs/world.h"

namespace Quarn::Ecs {

/// One level in the nest of running iterations, which all worlds share. When the outermost level
/// ends, also by an exception, the world's queued changes are applied.
class IterationLevel {
public:
    explicit IterationLevel(World& world);
    IterationLevel(const IterationLevel&) = delete;
    IterationLevel& operator=(const IterationLevel&) = delete;
    ~IterationLevel() noexcept(false);

    /// How many iterations are running.
    static int Depth();

    // Room for one row count per archetype of the query, reused by every iteration at this depth.
    std::span<int> CountsFor(const Query& query) const;
    /// `side` is 0 or 1.
    std::span<int> PairCountsFor(const Query& query, int side) const;

private:
    World& world;
    int level;
    int exceptionsAtStart;
};

/// Locks a query's archetypes for as long as it lives, and visits the rows that they had when it
/// was made. It lives inside an `IterationLevel`, which lends it `counts`.
class LockedRows {
public:
    LockedRows(const Query& query, std::span<int> counts);
    LockedRows(const LockedRows&) = delete;
    LockedRows& operator=(const LockedRows&) = delete;
    ~LockedRows();

    /// See `Filter::ForEach` for the forms of callback.
    template <class... Components, class Callback>
    void Visit(Callback&& callback) const {
        for (Run run; Advance(run);) {
            VisitRun(run, callback,
                     static_cast<Components*>(run.Column(ComponentId<Components>::id))...);
        }
    }

private:
    /// Rows of one archetype that lie side by side in every column asked for: all of them, unless
    /// a pool has side blocks.
    struct Run {
        std::size_t archetypeIndex = 0;
        Archetype* archetype = nullptr;
        int first = 0;
        int count = 0;

        /// The run's first component of that type. Shortens the run to where they stop adjoining.
        void* Column(int componentId);
    };

    /// Goes on to the rows after the run; false when there are none.
    bool Advance(Run& run) const;

    template <class Callback, class... Components>
    static void VisitRun(const Run& run, Callback& callback, Components*... columns) {
        // Read anew for every row: unlike the pools, the entity list may move during a callback.
        [[maybe_unused]] const DynamicArray<Entity>& entities = run.archetype->entities;
        [[maybe_unused]] const int first = run.first;
        for (int i = 0, count = run.count; i < count; ++i) {
            if constexpr (std::is_invocable_v<Callback&, Components&...>) {
                callback(columns[i]...);
            } else if constexpr (std::is_invocable_v<Callback&, Entity, Components&...>) {
                callback(Entity(entities.begin()[first + i]), columns[i]...);
            } else {
                static_assert(std::is_void_v<Callback>,
                              "The callback must take the filter's components by reference and in "
                              "order, optionally after an Entity");
            }
        }
    }

    const Query& query;
    std::span<int> counts;
};

}  // namespace Quarn::Ecs
