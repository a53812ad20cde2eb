#include "scene/binding/filter_extensions.h"

#include "scene/binding/entity_extensions.h"

namespace Quarn::QuarnEcsIntegration {
inline namespace FilterExtensions {
namespace {

bool Any(Entity /*entity*/) {
    return true;
}

}  // namespace

Entity GetClosest(Filter<>& filter, const Vector3& pos) {
    return GetClosest(filter, [&](Entity entity) {
        return Engine::SqrMagnitude(GetTransform(entity)->Position() - pos);
    });
}

Entity GetClosest(Filter<>& filter, const Vector2& pos) {
    return GetClosest(filter, [&](Entity entity) {
        return Engine::SqrMagnitude(Vector2(GetTransform(entity)->Position()) - pos);
    });
}

Entity GetClosest(Filter<>& filter, const DistanceFunction& distanceFunction) {
    Entity closest = Entity::Null;
    float best = std::numeric_limits<float>::max();
    filter.ForEachWithoutLock([&](Entity entity) {
        if (const float distance = distanceFunction(entity); distance < best) {
            best = distance;
            closest = entity;
        }
    });
    return closest;
}

std::vector<Entity> Match(Filter<>& filter, const Condition& condition) {
    std::vector<Entity> matches(filter.NumberOfEntities());
    matches.resize(MatchNonAlloc(filter, condition, matches));
    return matches;
}

std::vector<Entity> Entities(Filter<>& filter) {
    return Match(filter, Any);
}

int MatchNonAlloc(Filter<>& filter, const Condition& condition, std::span<Entity> results) {
    std::size_t count = 0;
    filter.ForEachWithoutLock([&](Entity entity) {
        if (count < results.size() && condition(entity)) results[count++] = entity;
    });
    return static_cast<int>(count);
}

int EntitiesNonAlloc(Filter<>& filter, std::span<Entity> results) {
    return MatchNonAlloc(filter, Any, results);
}

}  // namespace FilterExtensions
}  // namespace Quarn::QuarnEcsIntegration
