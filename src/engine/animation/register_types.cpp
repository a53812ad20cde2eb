/*
 * Registers the animator and the clip, so that they can be found by name.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, AnimationClip>();
}

}  // namespace Engine
