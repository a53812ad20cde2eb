/*
 * Fills the given registry with two types of its own, then passes it to the render, physics, UI
 * and animation functions; `Add` throws if two types claim one name.
 */
#include "engine/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/content/text_asset.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_types.h"
#include "engine/scene/nav_agent.h"
#include "engine/ui/register_types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<NavAgent, TextAsset>();
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
}

}  // namespace Engine
