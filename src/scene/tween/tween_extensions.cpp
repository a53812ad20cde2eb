/*
 * Opens chains on the shared builder and ends animations. Both `Tween` overloads lead to
 * `TweenFactory::Setup`, the second after binding the object to an entity. `TweenRemove` either
 * plays the timelines out or marks them done, then takes the component off.
 */
#include "scene/tween/tween_extensions.h"

#include "scene/binding/game_object_entity.h"

namespace Quarn::Tween {
inline namespace TweenExtensions {

TweenFactory& Tween(Entity entity, bool isLocal, TimeLine::LoopType loopType, int loopCount) {
    return TweenFactory::Instance().Setup(entity, isLocal, loopType, loopCount);
}

TweenFactory& Tween(Ref<SceneObject> gameObject, World& world, bool isLocal) {
    return Tween(QuarnEcsIntegration::GameObjectEntity::BindGameObjectToEntity(world, gameObject),
                 isLocal);
}

void TweenRemove(Entity entity, bool forceComplete) {
    if (!entity.IsAlive()) return;
    if (forceComplete) {
        if (!entity.HasComponent<TweenComp>()) return;
        entity.GetComponent<TweenComp>().ForceComplete(entity);
    } else if (entity.HasComponent<TweenComp>()) {
        // An update under way, of which this may be a callback, goes no further either.
        if (const auto& timeLines = entity.GetComponent<TweenComp>().timeLines) {
            for (const auto& timeLine : *timeLines) timeLine->Stop();
        }
    }
    // Asked again, because a callback fired by `ForceComplete` may have destroyed the entity.
    if (entity.IsAlive()) entity.RemoveComponent<TweenComp>();
}

}  // namespace TweenExtensions
}  // namespace Quarn::Tween
