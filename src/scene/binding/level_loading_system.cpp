#include "scene/binding/level_loading_system.h"

#include "engine/scene/scene.h"
#include "scene/binding/game_object_entity.h"

namespace Quarn::QuarnEcsIntegration {

void LevelLoadingSystem::Awake() {
    const auto bindings = Engine::FindBehaviours<GameObjectEntity>();
    // All entities exist before any is set up, so that authored references between them resolve.
    for (const auto binding : bindings) binding->entity = world->NewEntity();
    for (const auto binding : bindings) binding->SetupEntity(*world, binding->entity);
}

}  // namespace Quarn::QuarnEcsIntegration
