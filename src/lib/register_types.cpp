#include "lib/register_types.h"

#include "engine/reflect/type_registry.h"
#include "lib/time/timer.h"

namespace QuarnLib {

void RegisterLibTypes(Engine::TypeRegistry& types) {
    types.Add<Utils::Timer>();
}

}  // namespace QuarnLib
