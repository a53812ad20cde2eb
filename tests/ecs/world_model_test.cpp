/*
 * Drives a real world and a plain model built from maps and sets through the same rolls, and
 * compares the two after each step. Act rolls a change and makes it through the entity's handle
 * and in the model, which knows the entity by its creation number. Iterations call Visit, which
 * calls Act again, and that is how changes come to happen during a walk. The model copies the
 * world's locking: changes to entities in iterated combinations wait until the outermost walk
 * ends.
 */
#include <map>
#include <random>
#include <set>

#include "ecs/world_fixture.h"

// Random changes, made alike to a world and to a naive model of one, from outside and from inside
// nested iterations. The two must agree at every step.

namespace Quarn::Ecs {
namespace {

// The order counts: from Red on the kinds are tags, and KindCount only gives their number.
enum Kind { Count, List, Wide, Red, Blue, KindCount };
using Kinds = std::set<Kind>;

bool IsTag(Kind kind) {
    return kind >= Red;
}

// Every test component can carry one number.
void Write(CountComp& component, int number) {
    component.value = number;
}
void Write(ListComp& component, int number) {
    component.values.assign(3, number);
}
void Write(WideComp& component, int number) {
    // Thirty spaces make the text too long for the usual small-string buffers, so it lives on the
    // heap; stoi skips them when reading.
    component.text = std::string(30, ' ') + std::to_string(number);
}
int Read(const CountComp& component) {
    return component.value;
}
int Read(const ListComp& component) {
    return component.values.at(2);
}
int Read(const WideComp& component) {
    return std::stoi(component.text);
}

template <class T>
T Carrying(int number) {
    T component;
    Write(component, number);
    return component;
}

/// Calls `use` with a value of the kind's type.
template <class Use>
void WithType(Kind kind, Use use) {
    switch (kind) {
        case Count: return use(CountComp{});
        case List: return use(ListComp{});
        case Wide: return use(WideComp{});
        case Red: return use(RedTag{});
        default: return use(BlueTag{});
    }
}

/// The numbers that the hooks were given since they were last compared.
struct HookCalls {
    // Multisets, because the order of the calls may differ, but not how often each number came.
    std::multiset<int> resets;
    std::multiset<int> assigns;

    bool operator==(const HookCalls&) const = default;
};

/// The rules, without archetypes, rows or pools. Entities go by their number in creation order.
class Model {
public:
    struct Record {
        std::map<Kind, int> parts;  ///< a tag's number is 0
        bool placed = false;        ///< has had a component or tag
    };
    struct Mask {
        Kinds include, exclude;
    };

    void Put(int entity, Kind kind, int number) {
        if (IsLocked(entity)) return queue.push_back({entity, kind, number});
        // Replacing the value of an unlocked entity calls no hook; only a component that is new to
        // it is assigned.
        const bool isNew = Placed(entity).parts.insert_or_assign(kind, number).second;
        if (isNew && !IsTag(kind)) hooks.assigns.insert(number);
        combinations.insert(KindsOf(entity));
    }

    void Take(int entity, Kind kind) {
        if (IsLocked(entity)) return queue.push_back({entity, kind, std::nullopt});
        if (Drop(entity, kind)) combinations.insert(KindsOf(entity));
    }

    // There is no lock check: the entity is fresh and in no archetype, so even within an iteration
    // it is filled at once. Without parts it still counts as placed, in the empty combination.
    void SetUp(int entity, const std::map<Kind, int>& parts) {
        for (const auto& [kind, number] : parts) Store(entity, kind, number);
        Placed(entity);
        combinations.insert(KindsOf(entity));
    }

    void Destroy(int entity) {
        // Also called for entities long gone, and then nothing may change.
        if (!records.contains(entity)) return;
        if (IsLocked(entity)) return doomed.push_back(entity);
        for (const Kind kind : KindsOf(entity)) Drop(entity, kind);
        records.erase(entity);
    }

    std::set<int> Matching(const Mask& mask) const {
        std::set<int> matching;
        for (const auto& [entity, record] : records) {
            if (record.placed && Matches(mask, KindsOf(entity))) matching.insert(entity);
        }
        return matching;
    }

    /// An iteration holds the matching combinations that exist when it begins.
    void Begin(const std::vector<Mask>& masks) {
        // A snapshot: a combination that first appears during the iteration stays unlocked, and
        // its entities change at once.
        std::set<Kinds>& held = locks.emplace_back();
        for (const Mask& mask : masks) {
            for (const Kinds& kinds : combinations) {
                if (Matches(mask, kinds)) held.insert(kinds);
            }
        }
    }

    void End() {
        locks.pop_back();
        if (locks.empty()) ApplyQueue();
    }

    std::map<int, Record> records;
    HookCalls hooks;

private:
    struct Change {
        int entity;
        Kind kind;
        std::optional<int> number;  ///< none removes
    };

    void ApplyQueue() {
        // Destroyed entities go first, so their queued changes are dropped without a hook call. No
        // lock is left at this point, so Destroy does not put them off again.
        for (const int entity : std::exchange(doomed, {})) Destroy(entity);
        std::erase_if(queue,
                      [&](const Change& change) { return !records.contains(change.entity); });

        // The last change decides; a component that stays is never reset, and takes every value.
        std::map<std::pair<int, Kind>, bool> stays;
        // Worked cases for one component: put 5, put 7 assigns both and keeps 7; take, put 7
        // assigns 7 without a reset; put 5, take never stores 5 and resets only a value held
        // before.
        for (const auto& [entity, kind, number] : queue) stays[{entity, kind}] = number.has_value();
        for (const auto& [entity, kind, number] : queue) {
            if (!stays[{entity, kind}]) {
                Drop(entity, kind);
            } else if (number) {
                Store(entity, kind, *number);
            }
        }
        // Recorded only after all changes, as a queued entity moves straight to its final
        // combination and makes none in between.
        for (const Change& change : std::exchange(queue, {}))
            combinations.insert(KindsOf(change.entity));
    }

    Record& Placed(int entity) {
        records.at(entity).placed = true;
        return records.at(entity);
    }

    void Store(int entity, Kind kind, int number) {
        records.at(entity).parts[kind] = number;
        if (!IsTag(kind)) hooks.assigns.insert(number);
    }

    bool Drop(int entity, Kind kind) {
        // The extracted node still holds the number for the hook; a kind that the entity does not
        // have gives an empty node.
        const auto part = records.at(entity).parts.extract(kind);
        if (part && !IsTag(kind)) hooks.resets.insert(part.mapped());
        return !part.empty();
    }

    Kinds KindsOf(int entity) const {
        Kinds kinds;
        for (const auto& part : records.at(entity).parts) kinds.insert(part.first);
        return kinds;
    }

    static bool Matches(const Mask& mask, const Kinds& kinds) {
        // Needs both ranges sorted, which std::set provides.
        return std::ranges::includes(kinds, mask.include) &&
               std::ranges::none_of(mask.exclude, [&](Kind kind) { return kinds.contains(kind); });
    }

    bool IsLocked(int entity) const {
        // An entity that never had a part is in no combination and cannot be locked; otherwise a
        // lock from any running level is enough.
        return records.at(entity).placed && std::ranges::any_of(locks, [&](const auto& held) {
                   return held.contains(KindsOf(entity));
               });
    }

    // Only grows, since a combination stays known after its last entity has left it.
    std::set<Kinds> combinations;
    std::vector<std::set<Kinds>> locks;
    std::vector<Change> queue;
    std::vector<int> doomed;
};

class WorldAgainstModel : public EcsTest, public testing::WithParamInterface<unsigned> {
protected:
    WorldAgainstModel() {
        Bind(counts, redLists, narrow);
        SetHooks<CountComp>();
        SetHooks<ListComp>();
        SetHooks<WideComp>();
    }

    void Act(int entity) {
        // Out of 100 rolls, 8 create, 10 set up, 14 destroy, 32 put, 18 take, 4 take in bulk, 3
        // crowd and 11 iterate, if depth and budget allow.
        const int roll = Below(100);
        const auto kind = static_cast<Kind>(Below(KindCount));
        if (roll < 8 || !model.records.contains(entity)) {
            Create();
        } else if (roll < 18) {
            SetUpEntity(RandomParts());
        } else if (roll < 32) {
            // One time in four the victim is drawn from all handles ever made, dead ones included.
            Destroy(Below(4) == 0 ? Below(std::ssize(handles)) : entity);
        } else if (roll < 64) {
            Put(entity, kind);
        } else if (roll < 82) {
            Take(entity, kind);
        } else if (roll < 86) {
            TakeInBulk(entity, kind);
        } else if (roll < 89) {
            Crowd(entity);
        } else if (IterationLevel::Depth() < 3 && actionsLeft > 0) {
            Iterate();
        }
    }

    int AnyEntity() {
        if (model.records.empty()) return Create();
        return std::next(model.records.begin(), Below(std::ssize(model.records)))->first;
    }

    void Destroy(int entity) {
        handles[entity].Destroy();
        model.Destroy(entity);
    }

    void ExpectAgreement() {
        // With equal counts and each of the model's entities alive, the world has no room for an
        // extra one.
        ASSERT_EQ(world.GetNumberOfEntities(), std::ssize(model.records));
        for (const auto& [entity, record] : model.records) {
            ASSERT_TRUE(handles[entity].IsAlive());
            ASSERT_EQ(PartsOf(handles[entity]), record.parts);
        }
        ASSERT_EQ(redLists.NumberOfEntities(), std::ssize(model.Matching(redListsMask)));
        // Both logs are emptied here, so each step compares just its own calls.
        ASSERT_EQ(std::exchange(hooks, {}), std::exchange(model.hooks, {}));
    }

    Model model;
    int actionsLeft = 0;  ///< for the callbacks of the running iterations
    int crowdsInLockedArchetypes = 0;

private:
    // The standard fixes the output of mt19937 but not that of its distributions, so the remainder
    // keeps a seed's draws the same across standard libraries. The limit must be above zero.
    int Below(std::ptrdiff_t limit) { return static_cast<int>(random() % limit); }

    template <class T>
    void SetHooks() {
        world.SetCustomReset<T>([this](T& component) { hooks.resets.insert(Read(component)); });
        world.SetCustomAssign<T>([this](T& row, T value) {
            // Read before the move, which may leave nothing to read.
            hooks.assigns.insert(Read(value));
            row = std::move(value);
        });
    }

    int Create() {
        // Handles are kept after their entity dies, so their count never falls and no number is
        // used twice.
        const int entity = static_cast<int>(handles.size());
        numbers[handles.emplace_back(world.NewEntity())] = entity;
        model.records[entity];
        return entity;
    }

    std::map<Kind, int> RandomParts() {
        std::map<Kind, int> parts;
        for (const Kind kind : {Count, List, Wide, Red, Blue}) {
            // A new number for each value lets the hook logs tell which one was reset or assigned.
            if (Below(2) == 0) parts[kind] = IsTag(kind) ? 0 : ++lastNumber;
        }
        return parts;
    }

    void SetUpEntity(const std::map<Kind, int>& parts) {
        std::vector<ComponentValue> values;
        std::vector<std::type_index> tags;
        for (const auto& part : parts) {
            WithType(part.first, [&]<class T>(T) {
                if constexpr (TagType<T>) {
                    tags.emplace_back(typeid(T));
                } else {
                    values.emplace_back(Carrying<T>(part.second));
                }
            });
        }
        const int entity = Create();
        handles[entity].AddTagAndComponents(values, tags);
        model.SetUp(entity, parts);
    }

    /// Fills the entity's archetype beyond a pool's first block.
    void Crowd(int entity) {
        const Archetype* archetype = handles[entity].GetArchetype();
        // An entity without an archetype has nothing to fill, and the cap of 150 keeps several
        // crowds in one step from piling up.
        if (!archetype || model.records.size() > 150) return;
        if (archetype->IsLocked()) ++crowdsInLockedArchetypes;
        // Adds 64 to 153 entities. The reference into `records` survives the insertions that each
        // call makes, because std::map never moves its elements.
        for (int i = 64 + Below(90); i > 0; --i) SetUpEntity(model.records.at(entity).parts);
    }

    void Put(int entity, Kind kind) {
        const int number = IsTag(kind) ? 0 : ++lastNumber;
        WithType(kind, [&]<class T>(T) {
            if constexpr (TagType<T>) {
                handles[entity].AddTag<T>();
            } else {
                handles[entity].AddComponent(Carrying<T>(number));
            }
        });
        model.Put(entity, kind, number);
    }

    void Take(int entity, Kind kind) {
        WithType(kind, [&]<class T>(T) {
            if constexpr (TagType<T>) {
                handles[entity].RemoveTag<T>();
            } else {
                handles[entity].RemoveComponent<T>();
            }
        });
        model.Take(entity, kind);
    }

    void TakeInBulk(int entity, Kind kind) {
        if (!model.records.at(entity).placed) return;
        WithType(kind, [&]<class T>(T) {
            const std::type_index types[] = {typeid(T)};
            IsTag(kind) ? handles[entity].RemoveTags(types)
                        : handles[entity].RemoveComponents(types);
        });
        model.Take(entity, kind);
    }

    static std::map<Kind, int> PartsOf(Entity handle) {
        std::map<Kind, int> parts;
        for (const Kind kind : {Count, List, Wide, Red, Blue}) {
            WithType(kind, [&]<class T>(T) {
                if constexpr (TagType<T>) {
                    if (handle.HasTag<T>()) parts[kind] = 0;
                } else if (handle.HasComponent<T>()) {
                    parts[kind] = Read(handle.GetComponent<T>());
                }
            });
        }
        return parts;
    }

    /// Makes changes, and only then uses the reference, which must have survived them.
    template <class T>
    int Visit(Entity handle, Kind kind, T& component) {
        const int entity = numbers.at(handle);
        // All nested visits draw on one budget, which ends the recursion; about half of the
        // changes aim at the visited entity itself.
        while (actionsLeft > 0 && Below(3) > 0) {
            --actionsLeft;
            Act(Below(2) == 0 ? entity : AnyEntity());
        }
        // Fetched after the changes: an inner walk may have written this component meanwhile,
        // whereas puts and takes on the locked entity are still queued and do not show.
        int& expected = model.records.at(entity).parts.at(kind);
        EXPECT_EQ(Read(component), expected);
        // Written through the reference, so no hook runs and the model's number is set directly,
        // without Put.
        Write(component, expected = ++lastNumber);
        return entity;
    }

    template <class Run>
    void IterateOver(const Model::Mask& mask, Run run) {
        // Taken before the walk: entities that join meanwhile must not be visited, and destroyed
        // ones must be, as they go only at the end.
        const std::set<int> expected = model.Matching(mask);
        std::multiset<int> visited;
        model.Begin({mask});
        run(visited);
        model.End();
        EXPECT_TRUE(std::ranges::equal(visited, expected));
    }

    void IteratePairs() {
        const std::set<int> firsts = model.Matching(redListsMask);
        const std::set<int> seconds = model.Matching(narrowMask);
        if (firsts.size() * seconds.size() > 1000) return;
        std::set<std::pair<int, int>> visited;
        // One Begin with both masks, because the pair iteration is a single level with one end.
        model.Begin({redListsMask, narrowMask});
        Iterator::Iterate(redLists, narrow,
                          [&](Entity a, ListComp& list, Entity b, ListComp&, CountComp& count) {
                              // An entity that fits both filters is also paired with itself. The
                              // reference to `count` has to survive the changes of this first
                              // visit too.
                              const int first = Visit(a, List, list);
                              const int second = Visit(b, Count, count);
                              EXPECT_TRUE(firsts.contains(first) && seconds.contains(second));
                              EXPECT_TRUE(visited.emplace(first, second).second);
                          });
        model.End();
        EXPECT_EQ(visited.size(), firsts.size() * seconds.size());
    }

    void Iterate() {
        switch (Below(3)) {
            case 0:
                return IterateOver({{Count}, {}}, [&](auto& visited) {
                    counts.ForEach([&](Entity e, CountComp& count) {
                        visited.insert(Visit(e, Count, count));
                    });
                });
            case 1:
                return IterateOver(narrowMask, [&](auto& visited) {
                    narrow.ForEach([&](Entity e, ListComp& list, CountComp&) {
                        visited.insert(Visit(e, List, list));
                    });
                });
            default: return IteratePairs();
        }
    }

    Filter<CountComp> counts;
    Filter<ListComp> redLists = Filter<ListComp>().Tag<RedTag>();
    // Restates the filter above and must change along with it, as must the mask of `narrow`.
    const Model::Mask redListsMask{{List, Red}, {}};
    Filter<ListComp, CountComp> narrow =
        Filter<ListComp, CountComp>().Exclude<WideComp>().ExcludeTag<BlueTag>();
    const Model::Mask narrowMask{{List, Count}, {Wide, Blue}};

    std::mt19937 random{GetParam()};
    std::vector<Entity> handles;
    std::unordered_map<Entity, int> numbers;
    HookCalls hooks;
    int lastNumber = 0;
};

TEST_P(WorldAgainstModel, AgreeThroughRandomChangesAndIterations) {
    for (int step = 1; step <= 400; ++step) {
        actionsLeft = 40;
        Act(AnyEntity());
        while (model.records.size() > 40) Destroy(AnyEntity());
        ExpectAgreement();
        // An ASSERT in a helper leaves only that helper, so the test itself has to stop at the
        // first bad step.
        ASSERT_FALSE(HasFailure()) << "at step " << step;
    }
    // Any change to the rolls shifts the later draws, after which a seed may no longer reach this
    // case.
    EXPECT_GT(crowdsInLockedArchetypes, 0) << "this seed never outgrows a locked pool";
}

// The end is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, WorldAgainstModel, testing::Range(1U, 7U));

}  // namespace
}  // namespace Quarn::Ecs
