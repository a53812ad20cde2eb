#pragma once

#include <functional>
#include <span>

#include "scene/vocabulary.h"

namespace Quarn::QuarnEcsIntegration {

/// Searches among a filter's entities. Nothing is locked, so a callback must change no structure.
inline namespace FilterExtensions {

using Condition = std::function<bool(Entity)>;
using DistanceFunction = std::function<float(Entity)>;

// Of equally close entities the first wins; with none, `Entity::Null`.
Entity GetClosest(Filter<>& filter, const Vector3& pos);
Entity GetClosest(Filter<>& filter, const Vector2& pos);
Entity GetClosest(Filter<>& filter, const DistanceFunction& distanceFunction);

std::vector<Entity> Match(Filter<>& filter, const Condition& condition);
std::vector<Entity> Entities(Filter<>& filter);

// These write as many as fit, and return how many that was.
int MatchNonAlloc(Filter<>& filter, const Condition& condition, std::span<Entity> results);
int EntitiesNonAlloc(Filter<>& filter, std::span<Entity> results);

}  // namespace FilterExtensions
}  // namespace Quarn::QuarnEcsIntegration
