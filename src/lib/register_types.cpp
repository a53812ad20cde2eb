#include "lib/register_types.h"

#include "engine/reflect/type_registry.h"
#include "lib/time/timer.h"
#include "lib/ui/animated_canvas.h"

namespace QuarnLib {

void RegisterLibTypes(Engine::TypeRegistry& types) {
    types.Add<Utils::Timer, UI::AnimatedCanvas>();
}

}  // namespace QuarnLib
