#include "engine/register_types.h"

#include "engine/content/text_asset.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type_registry.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<TextAsset>();
    RegisterPhysicsTypes(types);
}

}  // namespace Engine
