#pragma once

#include "scene/tween/tween_factory.h"

namespace Quarn::Tween {

/// Where an animation begins and ends.
inline namespace TweenExtensions {

/// Opens a chain for the entity; see `TweenFactory`.
TweenFactory& Tween(Entity entity, bool isLocal = false,
                    TimeLine::LoopType loopType = TimeLine::LoopType::None, int loopCount = 0);

/// Binds the object to a new entity, at every call, and opens a chain for that.
TweenFactory& Tween(Ref<SceneObject> gameObject, World& world, bool isLocal = false);

/// Stops the entity's animation: at its end, with every callback fired, or else where it is.
void TweenRemove(Entity entity, bool forceComplete = true);

}  // namespace TweenExtensions
}  // namespace Quarn::Tween
