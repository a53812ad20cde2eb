/*
 * Hooks the reset of TransformComp, so that an entity losing one also gives up its scene object.
 */
#include "scene/binding/transform_system.h"

#include "scene/binding/game_object_entity_pool.h"

namespace QuarnEcsIntegration::Systems {

using Quarn::QuarnEcsIntegration::TransformComp;

void TransformSystem::PreAwake() {
    world->SetCustomReset<TransformComp>(CustomReset);
}

void TransformSystem::CustomReset(TransformComp& comp) {
    // Empties the component before its view is let go; one with no binding ends here.
    const auto binding = std::exchange(comp, {}).gameObjectEntity;
    if (!binding) return;
    if (const auto pool = binding->owner.lock()) {
        pool->ReleaseView(binding);
    } else {
        Engine::Destroy(binding->GetSceneObject());
    }
}

}  // namespace QuarnEcsIntegration::Systems
