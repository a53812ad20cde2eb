/*
 * Keeps the depth of running iterations and the row counts that each works from. `IterationLevel`
 * takes the slot at the current depth and lends its buffers to `LockedRows`, which locks the
 * archetypes, records their counts and steps through them run by run. The rows must be destroyed
 * before their level, so that the archetypes are unlocked when the outermost level unlocks the
 * world.
 */
#include "ecs/query/iteration.h"

#include <array>
#include <exception>

#include "ecs/query/filter.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace Quarn::Ecs {
namespace {

constexpr std::size_t NumberOfEntitiesBufferSize = 512;
constexpr std::size_t pairBufferSize = 128;

/// The row counts recorded at one depth. The buffers grow and never shrink.
struct CountLevel {
    std::vector<int> counts = std::vector<int>(NumberOfEntitiesBufferSize);
    std::array<std::vector<int>, 2> pairCounts = {std::vector<int>(pairBufferSize),
                                                  std::vector<int>(pairBufferSize)};
};

struct Nest {
    int depth = 0;
    /// Growth moves the levels but not their buffers, which running iterations point into.
    std::vector<CountLevel> levels = std::vector<CountLevel>(2);
};
// If a move could throw, a growing vector would copy the levels instead, and the spans of running
// iterations would point into freed buffers.
static_assert(std::is_nothrow_move_constructible_v<CountLevel>);

Nest& TheNest() {
    return Engine::RunLocal<Nest>();
}

std::span<int> RoomFor(const Query& query, std::vector<int>& buffer) {
    const std::size_t needed = query.archetypes.size();
    // Doubling leaves slack: 600 archetypes make room for 1200, so the next growth, and the next
    // log line in `CountsFor`, comes only past 1200.
    if (needed > buffer.size()) buffer.resize(2 * needed);
    return {buffer.data(), needed};
}

}  // namespace

IterationLevel::IterationLevel(World& world)
    : world(world), level(Depth()), exceptionsAtStart(std::uncaught_exceptions()) {
    Nest& nest = TheNest();
    const int depth = level + 1;
    // Level 1 makes the depth 2, so 2 slots grow to 4 and a nested iteration finds its slot ready.
    if (depth >= std::ssize(nest.levels)) nest.levels.resize(2 * depth);
    nest.depth = depth;
}

IterationLevel::~IterationLevel() noexcept(false) {
    // Lowered before the unlock, so the depth is right even if that throws.
    TheNest().depth = level;
    if (level > 0) return;
    try {
        world.UnlockComponentOperation();
    } catch (const std::exception& error) {
        // Only one exception can be on its way out, and the callback's came first.
        if (std::uncaught_exceptions() == exceptionsAtStart) throw;
        Engine::Log::Error(error.what());
    }
}

int IterationLevel::Depth() {
    return TheNest().depth;
}

// Here, beside the nest that it resets.
void Filter<>::Init() {
    TheNest().depth = 0;
}

std::span<int> IterationLevel::CountsFor(const Query& query) const {
    std::vector<int>& buffer = TheNest().levels[level].counts;
    if (query.archetypes.size() > buffer.size()) {
        Engine::Log::Info("[Ulmic] Don't you think you have too many archetypes: " +
                          query.ToString() + " : " + std::to_string(query.archetypes.size()));
    }
    return RoomFor(query, buffer);
}

std::span<int> IterationLevel::PairCountsFor(const Query& query, int side) const {
    return RoomFor(query, TheNest().levels[level].pairCounts[side]);
}

LockedRows::LockedRows(const Query& query, std::span<int> counts) : query(query), counts(counts) {
    assert(counts.size() == query.archetypes.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        query.archetypes[i]->Lock();
        counts[i] = query.archetypes[i]->entities.Count();
    }
}

LockedRows::~LockedRows() {
    // Archetypes that joined the query meanwhile were never locked.
    for (std::size_t i = 0; i < counts.size(); ++i) query.archetypes[i]->Unlock();
}

bool LockedRows::Advance(Run& run) const {
    // With counts {3, 0, 5} the runs start at row 0 of the first archetype and row 0 of the third.
    // If `Column` cuts the 5 rows to 2, the next run has `first` 2 and `count` 3.
    run.first += run.count;
    for (; run.archetypeIndex < counts.size(); ++run.archetypeIndex, run.first = 0) {
        run.count = counts[run.archetypeIndex] - run.first;
        if (run.count > 0) {
            run.archetype = query.archetypes[run.archetypeIndex];
            return true;
        }
    }
    return false;
}

void* LockedRows::Run::Column(int componentId) {
    const IComponentPool::Rows rows = archetype->GetComponentPool(componentId)->RowsFrom(first);
    // Taking the minimum makes the order in which the columns are fetched irrelevant; `VisitRun`
    // reads the count after the last of them.
    count = std::min(count, rows.count);
    return rows.first;
}

}  // namespace Quarn::Ecs
