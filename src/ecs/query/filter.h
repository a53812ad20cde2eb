#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "ecs/query/iteration.h"
#include "ecs/world.h"

namespace Quarn::Ecs {

/// A system's handle on the entities that match a mask. It is a field of the system, narrowed in
/// its initialiser and named in the system's description, so that the manager binds it:
///
///     Filter<> clicked = Filter<>().Tag<ButtonClickedTag>();
///     Filter<PipeComp> resting = Filter<PipeComp>().Exclude<TweenComp>();
///
/// Counting or iterating a filter that was not bound throws `std::logic_error`.
template <>
class Filter<> {
public:
    using Iterator = std::function<void(Entity)>;
    using IteratorEmpty = std::function<void()>;

    Filter();
    /// A copy of a bound filter shares its query; one of an unbound filter is narrowed on its own.
    Filter(const Filter& other);
    Filter& operator=(const Filter& other);
    Filter(Filter&&) noexcept = default;
    Filter& operator=(Filter&&) noexcept = default;
    ~Filter() = default;

    // The builders, for use before the filter is bound.
    template <TagType T>
    Filter& Tag() {
        OwnQuery().IncludeTag<T>();
        return *this;
    }
    template <ComponentType T>
    Filter& Exclude() {
        OwnQuery().ExcludeComp<T>();
        return *this;
    }
    template <TagType T>
    Filter& ExcludeTag() {
        OwnQuery().ExcludeTag<T>();
        return *this;
    }

    int NumberOfEntities() const;
    bool IsEmpty() const;

    /// Calls `callback(Entity)` or `callback()` for each entity that matches now. Their archetypes
    /// are locked meanwhile (see `World`); entities that come to match later are not visited.
    template <class Callback>
    void ForEach(Callback&& callback) const {
        VisitLocked<>(callback);
    }

    /// Locks nothing, so the callback must not take entities out of the archetype being visited.
    template <std::invocable<Entity> Callback>
    void ForEachWithoutLock(Callback&& callback) const {
        RequireBound();
        for (std::size_t i = 0, archetypes = query->archetypes.size(); i < archetypes; ++i) {
            const DynamicArray<Entity>& entities = query->archetypes[i]->entities;
            for (int row = 0, rows = entities.Count(); row < rows; ++row) {
                callback(Entity(entities[row]));
            }
        }
    }

    void DestroyAll() const;

    template <ComponentType T>
    void RemoveComponentAll() const {
        ForEach([](Entity entity) { entity.RemoveComponent<T>(); });
    }

    template <TagType T>
    void RemoveTagAll() const {
        ForEach([](Entity entity) { entity.RemoveTag<T>(); });
    }

    std::string ToString() const;

    void RequireBound() const;

    World* world = nullptr;        ///< null until bound
    std::shared_ptr<Query> query;  ///< once bound, shared by all filters with this mask

protected:
    template <class... Components, class Callback>
    void VisitLocked(Callback& callback) const {
        RequireBound();
        const IterationLevel level(*world);
        const LockedRows rows(*query, level.CountsFor(*query));
        rows.Visit<Components...>(callback);
    }

private:
    /// Sets the depth of the nest of running iterations back to 0. Nothing needs it: a run begins
    /// with none, and each iteration restores the depth that it found, also when it throws.
    static void Init();

    Query& OwnQuery() {
        assert(!world);
        return *query;
    }
};

/// A filter over the entities that have all these components, which it hands to its callbacks.
template <ComponentType... Components>
class Filter : public Filter<> {
public:
    using IteratorFunc = std::function<void(Components&...)>;
    using IteratorFuncWithEntity = std::function<void(Entity, Components&...)>;

    Filter() { (query->IncludeComp<Components>(), ...); }

    template <TagType T>
    Filter& Tag() {
        return static_cast<Filter&>(Filter<>::Tag<T>());
    }
    template <ComponentType T>
    Filter& Exclude() {
        return static_cast<Filter&>(Filter<>::Exclude<T>());
    }
    template <TagType T>
    Filter& ExcludeTag() {
        return static_cast<Filter&>(Filter<>::ExcludeTag<T>());
    }

    /// Takes `callback(Components&...)` and `callback(Entity, Components&...)` besides the untyped
    /// forms. The references are the stored components, and hold until the callback returns
    /// however many entities it creates.
    template <class Callback>
    void ForEach(Callback&& callback) const {
        if constexpr (std::disjunction_v<std::is_invocable<Callback&, Components&...>,
                                         std::is_invocable<Callback&, Entity, Components&...>>) {
            VisitLocked<Components...>(callback);
        } else {
            VisitLocked<>(callback);
        }
    }
};

}  // namespace Quarn::Ecs
