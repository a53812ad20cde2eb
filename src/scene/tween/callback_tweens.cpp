/*
 * Keeps the call to Unbind here, so the header does not need the binding extensions.
 */
#include "scene/tween/callback_tweens.h"

#include "scene/binding/game_object_entity_extensions.h"

namespace Quarn::Tween {

void UnbindEntityTween::OnComplete(Entity entity) {
    QuarnEcsIntegration::Unbind(entity);
}

}  // namespace Quarn::Tween
